// EnclosureGarbage: one garbage spot of an enclosure. Its presence is stored
// under GarbageId (1 present); activating it makes the garbage model under the
// spot and shows the spot's marker (its first child); cleaning clears the
// store at once and removes the model after the shovel's pick-up time.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace game {

class EnclosureGarbage : public engine::Component {
 public:
  std::string GarbageId;
  engine::Prefab GarbagePrefab;
  float x = 1, y = 1, z = 1;
  bool GenerateRandomGarbageScale = false;
  float MinGarbageScale = 0.8f, MaxGarbageScale = 1.2f;

  void ActivateGarbage();
  void DeactivateGarbage(float time);
  void DeactivateGarbage();
  bool GetGarbageState() const;
  void ActivateGarbageHUD(bool state);
  engine::GameObject* Instance() const { return garbage.Get(); }

 private:
  engine::Routine RemoveAfter(float time);
  void RemoveNow();
  engine::GameObject* SpotMarker() const;

  engine::Ref<engine::GameObject> garbage;
  engine::RoutineHandle pendingRemoval_;
};

}  // namespace game
