/*
 * Waits for the marker's on-screen instance, then binds its button so that a press makes this
 * object the path's target and searches the way to it. Once HUDButtton is set, later enables skip
 * the search. The press handler also runs without a press, from OnEnable when AssignOnActiviation
 * is set and from AssignPathToThisHUD.
 */
#include "game/zoo/interactive_hud.h"

#include "engine/core/log.h"
#include "engine/markers/world_marker.h"
#include "engine/ui/button.h"
#include "game/player/path_manager.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

void InteractiveHUD::Awake() {
  if (!HUD_Element) HUD_Element = GetComponent<engine::WorldMarker>();
}

void InteractiveHUD::Start() { Init(); }

void InteractiveHUD::OnEnable() {
  Init();
  if (AssignOnActiviation) ButtonFuncitonality();
}

void InteractiveHUD::OnDisable() { engine::SetActive(PathDeactivator, false); }

void InteractiveHUD::Init() {
  engine::SetActive(PathDeactivator, true);
  // Start and the first enable both ask; one search at a time is enough.
  if (finding_.IsRunning() || HUDButtton) return;
  finding_ = StartRoutine(FindMarker());
}

engine::Routine InteractiveHUD::FindMarker() {
  co_await engine::WaitForSecondsRealtime{2};
  while (!HUD_Element || !HUD_Element->OnScreenElement()) co_await engine::WaitForSecondsRealtime{0.5f};
  OnscreenHudElementPRefab = HUD_Element->OnScreenElement();
  engine::Transform& marker = OnscreenHudElementPRefab->transform();
  // Child 2 exists only from three children on, hence the count test before GetChild.
  auto* button = marker.ChildCount() > 2 ? marker.GetChild(2)->gameObject().GetComponent<engine::Button>()
                                         : nullptr;
  if (!button) {
    // HUDButtton stays empty on this exit, so the next Init starts a new search.
    engine::Log::Error("InteractiveHUD '" + Name() + "': its marker has no button on child 2");
    co_return;
  }
  HUDButtton = button;
  AssignButtonFunctionality();
}

void InteractiveHUD::AssignButtonFunctionality() {
  if (!HUDButtton) return;
  HUDButtton->onClick.RemoveAllListeners();
  HUDButtton->onClick.AddListener(this, &InteractiveHUD::ButtonFuncitonality);
}

void InteractiveHUD::ButtonFuncitonality() {
  PathManager* paths = PathManager::Instance();
  if (!paths) return;
  paths->ManuallyAssignTarget(&gameObject());
  paths->FindPathManual(&gameObject());
}

// The state only shows or hides the path; the target is assigned and the route searched even when
// it is false.
void InteractiveHUD::AssignPathToThisHUD(bool state) {
  if (GameProgressManager* zoo = GameProgressManager::Instance()) zoo->PathActive(state);
  ButtonFuncitonality();
}

}  // namespace game
