// zookeeper: the game. Scenes come from content, the window from app/window;
// everything else (command line, scripts, the frame loop) is the runner's.
#include <iostream>
#include <string>
#include <vector>

#include "app/runner/app_main.h"
#include "app/window/game_window.h"
#include "content/scene_registry.h"
#include "game/core/pref_catalogue.h"

int main(int argc, char** argv) {
  app::AppEnvironment env;
  env.applicationName = "zookeeper";
  env.registerScenes = content::RegisterScenes;
  env.openView = app::OpenGameWindow;
  env.keyTypes = game::keys::CataloguedType;
  env.out = &std::cout;
  env.err = &std::cerr;
  if (argc > 0 && std::string(argv[0]).find('/') != std::string::npos) env.program = argv[0];
  return app::AppMain(std::vector<std::string>(argv + 1, argv + argc), env);
}
