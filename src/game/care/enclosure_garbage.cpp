/*
 * Keeps the stored flag, the model and the marker of one garbage spot in step. The flag changes at
 * once and is what GetGarbageState reads, while the model may stay for the pick-up time;
 * pendingRemoval_ holds that delayed removal so that a new activation can stop it.
 */
#include "game/care/enclosure_garbage.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"

namespace game {

// Takes the first child as the marker, so the marker must stay ahead of the model, which is
// created under the same transform.
engine::GameObject* EnclosureGarbage::SpotMarker() const {
  engine::Transform* child = transform().ChildCount() > 0 ? transform().GetChild(0) : nullptr;
  return child ? &child->gameObject() : nullptr;
}

// A piece that comes back while the last one is still being shovelled keeps
// its model: the pending removal is called off.
void EnclosureGarbage::ActivateGarbage() {
  engine::PreferenceStore::Current().SetInt(GarbageId, 1);
  if (pendingRemoval_.IsRunning()) StopRoutine(pendingRemoval_);
  if (!garbage && GarbagePrefab.build) {
    garbage = &gameObject().world().Instantiate(GarbagePrefab, &transform());
    // One draw scales all three axes and so keeps the proportions: 1.1 gives {1.1, 1.1, 1.1}.
    // Without the random option the fixed x, y and z apply.
    float uniform = GenerateRandomGarbageScale ? engine::Random::Range(MinGarbageScale, MaxGarbageScale) : 0;
    garbage->transform().SetLocalScale(GenerateRandomGarbageScale ? engine::Vector3{uniform, uniform, uniform}
                                                                  : engine::Vector3{x, y, z});
  }
  if (engine::GameObject* marker = SpotMarker()) marker->SetActive(true);
}

void EnclosureGarbage::DeactivateGarbage(float time) {
  engine::PreferenceStore::Current().SetInt(GarbageId, 0);
  // A second call restarts the wait instead of leaving two removals running.
  if (pendingRemoval_.IsRunning()) StopRoutine(pendingRemoval_);
  pendingRemoval_ = StartRoutine(RemoveAfter(time));
}

void EnclosureGarbage::DeactivateGarbage() {
  engine::PreferenceStore::Current().SetInt(GarbageId, 0);
  RemoveNow();
}

engine::Routine EnclosureGarbage::RemoveAfter(float time) {
  co_await engine::WaitForSeconds{time};
  RemoveNow();
}

void EnclosureGarbage::RemoveNow() {
  if (engine::GameObject* marker = SpotMarker()) marker->SetActive(false);
  if (garbage) engine::Destroy(*garbage);
  // Cleared so that the next ActivateGarbage builds a new model.
  garbage = nullptr;
}

bool EnclosureGarbage::GetGarbageState() const {
  return engine::PreferenceStore::Current().GetInt(GarbageId) == 1;
}

// Expects the HUD as the model's first child; a spot without a model ignores the call.
void EnclosureGarbage::ActivateGarbageHUD(bool state) {
  if (!garbage) return;
  engine::Transform* hud = garbage->transform().ChildCount() > 0 ? garbage->transform().GetChild(0) : nullptr;
  if (hud) hud->gameObject().SetActive(state);
}

}  // namespace game
