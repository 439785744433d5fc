// StationItemSelectManger: the feeding station's close-up flow. Enabling it
// shows the start buttons; the keeper picks, browses the items one close-up
// camera at a time, selects one (hands hold it, the animals eat its eaten
// form), uses or discards it, and exits back to walking. What a feed changes
// elsewhere (feed count, counters, quests) hangs on its scene events.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace engine {
class Button;
class Scene;
class VirtualCamera;
}  // namespace engine

namespace game {

class InstanceManager;

class StationItemSelectManger : public engine::Component {
 public:
  using Object = engine::Ref<engine::GameObject>;

  engine::Ref<InstanceManager> IM;
  std::vector<Object> Items;
  std::vector<Object> Hands;  // one pose per item; entry 0 doubles as the resting hands
  std::vector<Object> ItemsAnimalEating;  // blocks of three, one block per animal
  std::vector<engine::Ref<engine::VirtualCamera>> POV_Cams;
  engine::Ref<engine::VirtualCamera> IdleView;
  Object HoverHand;
  int SelectedItemIndex = 0;
  int ItemUseTime = 3;
  bool KeepHandsActive = false;
  engine::Ref<engine::Button> PickItemButton, ExitButton, NextItemButton, PreviousItemButton, SelectItemButton,
      UseItemButton, DiscardItemButton;
  engine::SceneEvent<> OnStart, OnPickItem, OnItemSelect, OnUseItem, OnDiscardItem, OnExit;

  void OnEnable() override;
  void OnDisable() override;

  void ExitItemSelection() { ExitTask(); }
  int ItemInView() const { return ItemInViewIndex; }

  // Hands, cameras and items of unequal length, or more items than an eating
  // block holds, would index out of a list: refused when the scene is built.
  bool ValidateSceneData(engine::Scene& scene) const override;

 private:
  void Init();
  void AssignListeners();
  void PickItem();
  void NextItem();
  void PreviousItem();
  void SelectItem();
  void UseItem();
  void DiscardItem();
  void ExitTask();
  void Browse(int step);
  void ActivateCam(int index);
  void AllButtonsInteractionState(bool state);
  void BrowseLocks();
  void StartButtonsState(bool state);
  void SelectItemButtonsState(bool state);
  void UseItemButtonsState(bool state);
  void ItemPickHandsState(bool state);
  engine::Routine PickItemDelay(float time);
  engine::Routine DisableUIWait(float time);
  engine::Routine SelectItemDelay(float time);
  engine::Routine UseItemDelay(float time);

  int ItemInViewIndex = 0;
};

}  // namespace game
