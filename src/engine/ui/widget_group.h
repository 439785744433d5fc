// WidgetGroup: fades and locks a whole subtree of widgets at once. The opacity a
// widget shows is the product of every enabled group above it (up to a group
// that ignores its parents); one non-interactable group locks everything below.
#pragma once

#include "engine/core/component.h"

namespace engine {

class GameObject;

class WidgetGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined state of the groups on `object` and its ancestors.
  static float EffectiveAlpha(const GameObject& object);
  static bool EffectiveInteractable(const GameObject& object);
  static bool EffectiveBlocksRaycasts(const GameObject& object);
};

}  // namespace engine
