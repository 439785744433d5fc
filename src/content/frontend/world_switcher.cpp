/*
 * Builds the world switch pop-up: a button that opens it, one card per world, a question for each
 * world and a shared GO button. A SwitchModeHandler receives the widgets, and its highlight and
 * mode lists are filled in the same loop so that one index fits both. Card clicks go to the
 * handler, which also gets the GO button and the loading screen.
 */
#include "content/frontend/world_switcher.h"

#include <iterator>
#include <string>

#include "content/frontend/front_end_ui.h"
#include "content/ui_kit.h"
#include "engine/core/object_actions.h"
#include "engine/ui/text.h"
#include "game/core/scene_names.h"
#include "game/frontend/switch_mode_handler.h"

namespace content::frontend {

using engine::GameObject;

namespace {

struct World {
  const char* name;
  // Has to agree with the order of the cards on the mode screen, where 0 is the zoo and 3 is
  // Animal Escape.
  int modeIndex;
  const char* scene;
};

// The mode screen's indices.
constexpr World kWorlds[] = {{"ZOO", 0, game::scenes::kGameplay},
                             {"DINO PARK", 1, game::scenes::kGameplay1},
                             {"AQUARIUM", 2, "Gameplay2"},
                             {"ANIMAL ESCAPE", 3, "AnimalEscape"}};
constexpr int kWorldCount = static_cast<int>(std::size(kWorlds));

}  // namespace

WorldSwitcherParts BuildWorldSwitcher(engine::Scene& scene, GameObject& canvas, bool inPuzzle, engine::Vector2 anchor,
                                      engine::Vector2 position) {
  // Created outside the canvas and the panel, so the handler stays active while the panel is
  // hidden.
  GameObject& holder = scene.CreateGameObject("WorldSwitcher");
  auto* switcher = holder.AddComponent<game::SwitchModeHandler>();
  switcher->is_ThornvaleEscape = inPuzzle;
  engine::Button& open = MakeButton(scene, canvas, "WorldsButton", "WORLDS", anchor, position, {180, 70});
  GameObject& panel = MakePanel(scene, canvas, "WorldModeSwitchPanel", {0.5f, 0.5f}, {0, 0}, {760, 560});
  MakeLabel(scene, panel, "WorldsTitle", "SWITCH WORLD", {0.5f, 1}, {0, -50}, {700, 60}, 36);
  switcher->sceneNameText = &MakeLabel(scene, panel, "WorldName", "", {0.5f, 1}, {0, -110}, {700, 50}, 28);
  float x = -270;
  // Cards land at x -270, -90, 90 and 270, and the 172-wide highlights leave gaps of 8. A fifth
  // world would land at 450, beyond the panel's half width of 380.
  for (int i = 0; i < kWorldCount; ++i, x += 180) {
    const World& world = kWorlds[i];
    GameObject& highlight = MakePanel(scene, panel, std::string("WorldHighlight") + std::to_string(i), {0.5f, 0.5f},
                                      {x, 20}, {172, 166}, {1, 0.9f, 0.3f, 1});
    switcher->highlights.emplace_back(&highlight);
    engine::Button& button = MakeButton(scene, panel, std::string("World") + std::to_string(i), world.name,
                                        {0.5f, 0.5f}, {x, 20}, {160, 150});
    // Both calls get the card's position in the table, not its modeIndex; the two are equal for
    // the present rows.
    button.onClick.AddListener(switcher, &game::SwitchModeHandler::SelectMode, i);
    button.onClick.AddListener(switcher, &game::SwitchModeHandler::AssignWorldMode, i);
    GameObject& confirm = MakePanel(scene, panel, std::string("WorldConfirm") + std::to_string(i), {0.5f, 0},
                                    {0, 130}, {700, 60}, {0, 0, 0, 0});
    // The invisible strip is 700 wide and runs across the place of the GO button, so it must not
    // catch clicks.
    confirm.GetComponent<engine::Image>()->raycastTarget = false;
    MakeLabel(scene, confirm, "WorldConfirmText", std::string("Go to the ") + world.name + "?", {0.3f, 0.5f}, {0, 0},
              {420, 60}, 26);
    // The questions share one spot, so each starts hidden.
    confirm.SetActive(false);
    switcher->modes.push_back({world.name, world.modeIndex, world.scene, &confirm});
  }
  switcher->worldModeswitchButton = &MakeButton(scene, panel, "WorldGoButton", "GO", {0.78f, 0}, {0, 130}, {180, 70});
  switcher->worldModeSwitchPanel = &panel;
  MakeButton(scene, panel, "WorldsClose", "CLOSE", {0.5f, 0}, {0, 50}, {200, 66})
      .onClick.AddListener(engine::HideObject(&panel));
  panel.SetActive(false);
  open.onClick.AddListener(engine::ShowObject(&panel));
  LoadingParts loading = MakeLoadingScreen(scene, canvas);
  switcher->loadingScreen = loading.screen;
  switcher->LoadingFill = loading.fill;
  return {&open.gameObject(), &panel, loading.screen};
}

}  // namespace content::frontend
