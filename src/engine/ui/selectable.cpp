/*
 * Combines the widget's own flag, its active state and its groups, stopping at the first that
 * fails.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/widget_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && WidgetGroup::EffectiveInteractable(gameObject());
}

}  // namespace engine
