/*
 * Connects cut scenes to the running game as their objects start, enable and disable. Play binds
 * the live player and camera to the director's tracks and then passes the director to
 * TimelineManager. The enable and disable handlers work as pairs: what is taken over on enable is
 * handed back on disable, unless the object is being destroyed. Indices for the body and camera
 * target come from stored preferences and are range checked before use.
 */
#include "game/scripting/timeline_events.h"

#include "engine/anim/animator.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/prefs/preference_store.h"
#include "engine/timeline/playable_director.h"
#include "game/core/pref_components.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"
#include "game/player/camera_manager.h"
#include "game/player/character_controller.h"
#include "game/player/player_control.h"
#include "game/scripting/timeline_handler.h"
#include "game/scripting/timeline_manager.h"

namespace game {

namespace {

// Stored indices may not fit the scene's list, so a negative or too large one gives null: index 3
// in a list of three finds nothing.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[index].Get();
}

}  // namespace

// Tracks are matched by exact stream name. When the character or camera is missing, that track
// keeps the binding it already has. The player track gets the character model's object, not the
// controller's.
void TimelineController::PlayerSet() {
  if (!playableDirector) return;
  engine::GameObject* player = PlayerObject();
  auto* controller = player ? player->GetComponent<CharacterController>() : nullptr;
  CameraManager* cameras = CameraManager::Instance();
  for (const engine::TimelineOutput& out : playableDirector->Outputs()) {
    if (*out.streamName == "Player" && controller && controller->m_Character)
      playableDirector->SetGenericBinding(*out.track, &controller->m_Character->gameObject());
    if (*out.streamName == "Camera" && cameras && cameras->CameraBrain)
      playableDirector->SetGenericBinding(*out.track, &cameras->CameraBrain->gameObject());
  }
}

void TimelineController::Play() {
  // Binding comes before playback so that the first frame already moves the current player and
  // camera.
  if (SetPlayer) PlayerSet();
  if (!playableDirector) return;
  if (TimelineManager* manager = TimelineManager::Instance()) manager->PlayFromTimelines(*playableDirector);
}

void TimelineEvents::ShowPlayerBody(bool show) {
  engine::GameObject* player = PlayerObject();
  auto* bodies = player ? player->GetComponentInChildren<CharacterPrefCheck>(true) : nullptr;
  if (!bodies) return;
  // A stored index outside the list shows no body change rather than a crash.
  if (engine::GameObject* body = At(bodies->Characters, Store().GetInt(keys::kCurrentHuman)))
    body->SetActive(show);
}

void TimelineEvents::OnEnable() {
  engine::SetActive(Cameras, true);
  for (const auto& npc : OtherCharacters)
    if (npc) npc->IsTimeLine(true);
  TimelineManager* manager = TimelineManager::Instance();
  if (manager) {
    manager->SkipButtonHandler(SkipAble);
    manager->isTimeLine(true);
  }
  // Switched off only after isTimeLine(true), so the player's own handler has already let go of
  // the animator and model. UsePlayer governs the whole object, ActivePlayer only the body.
  if (!UsePlayer)
    if (engine::GameObject* player = PlayerObject()) player->SetActive(false);
  if (!ActivePlayer) ShowPlayerBody(false);
  OnTimelineStart.Invoke();
}

void TimelineEvents::OnDisable() {
  engine::SetActive(Cameras, false);
  // Destroyed with its scene: nothing is left to hand back, and waking the
  // player's objects now would start them while the scene is taken apart.
  if (gameObject().IsDestroyPending()) return;
  for (const auto& npc : OtherCharacters)
    if (npc) npc->IsTimeLine(false);
  // Done whatever UsePlayer says, and before isTimeLine(false), so the player is awake when its
  // handler restores the model and animator.
  if (engine::GameObject* player = PlayerObject()) player->SetActive(true);
  if (!ActivePlayer) ShowPlayerBody(true);
  if (TimelineManager* manager = TimelineManager::Instance()) {
    manager->SkipButtonHandler(false);
    manager->isTimeLine(false);
  }
  OnTimelineEnd.Invoke();
}

// Only cameras and events are touched here; the player, the NPCs and TimelineManager are left as
// they are.
void IntroEvents::OnEnable() {
  engine::SetActive(Cameras, true);
  OnTimelineStart.Invoke();
}

void IntroEvents::OnDisable() {
  engine::SetActive(Cameras, false);
  if (gameObject().IsDestroyPending()) return;  // as above: the scene is going
  OnTimelineEnd.Invoke();
}

void TimelinePlayerSet::Start() {
  // Targets must be in the order of the stored character index. Without a match the camera keeps
  // its present aim.
  engine::Transform* target = At(Targets, Store().GetInt(keys::kCharacter));
  if (!Camera || !target) return;
  if (LookAt) Camera->lookAt = target;
  if (Follow) Camera->follow = target;
}

}  // namespace game
