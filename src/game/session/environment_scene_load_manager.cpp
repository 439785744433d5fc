/*
 * Loads an environment scene on top of the running one, chosen by a stored index, and finishes the
 * zoo's setup while the loading panel still covers the screen. LoadingRoutine waits frame by frame
 * for the load, then calls OnEnvironmentLoaded, and hides the panel half a second later.
 * LoadSceneSimple takes none of these steps.
 */
#include "game/session/environment_scene_load_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/scripting/instance_manager.h"
#include "game/scripting/ui_manager.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/game_progress_resetter.h"

namespace game {

void EnvironmentSceneLoadManager::Start() {
  int index = engine::PreferenceStore::Current().GetInt(keys::kEnironmentIndex);
  // With three scenes the indices 0 to 2 pass. The negative test must come before the cast below,
  // which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(sceneName.size())) {
    // Nothing to load: the zoo does not start, as with any stored index
    // outside the list.
    engine::Log::Warning("EnvironmentSceneLoadManager on '" + Name() + "': environment index " +
                         std::to_string(index) + " is outside its " +
                         std::to_string(sceneName.size()) + " scenes");
    return;
  }
  LoadScene(sceneName[static_cast<std::size_t>(index)]);
}

void EnvironmentSceneLoadManager::LoadScene(const std::string& str) { StartRoutine(LoadingRoutine(str)); }

// Single mode replaces the open scenes instead of adding to them, and no loading panel is shown.
void EnvironmentSceneLoadManager::LoadSceneSimple(const std::string& Scenename) {
  gameObject().world().Scenes().LoadScene(Scenename, engine::LoadSceneMode::Single);
}

// The routine keeps its own copy of the name, since it resumes after its caller has returned.
engine::Routine EnvironmentSceneLoadManager::LoadingRoutine(std::string name) {
  InstanceManager* facade = InstanceManager::Instance();
  if (facade && facade->TimelineCanvas) facade->TimelineCanvas->SetActive(false);
  engine::Time::SetTimeScale(1);
  if (Loading) Loading->SetActive(true);
  operation = gameObject().world().Scenes().LoadSceneAsync(name, engine::LoadSceneMode::Additive);
  // A scene that cannot be loaded leaves the loading panel up.
  if (!operation) co_return;
  while (!operation->IsDone()) co_await engine::NextFrame{};
  // Runs before the wait, so the setup is done behind the loading panel.
  OnEnvironmentLoaded();
  co_await engine::WaitForSeconds{0.5f};
  if (Loading) Loading->SetActive(false);
}

// The order matters: the reset comes before Initialize so the zoo does not start on data about to
// be reset, and the UI gets its canvas and HUD group before either is shown. InstanceManager is
// looked up again because the load may have brought one in.
void EnvironmentSceneLoadManager::OnEnvironmentLoaded() {
  if (GP_reset) GP_reset->InitScriptableData();
  InstanceManager* facade = InstanceManager::Instance();
  if (UIManager* ui = UIManager::Instance(); ui && facade) {
    ui->TimelineCanvas = facade->TimelineCanvas;
    ui->HUDGroup = facade->HUDGroup;
  }
  if (GameProgressManager* gpm = GameProgressManager::Instance()) gpm->Initialize();
  if (facade && facade->TimelineCanvas) facade->TimelineCanvas->SetActive(true);
}

}  // namespace game
