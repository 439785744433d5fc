#include "engine/ui/widget_group.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

// Calls `visit` on each enabled group from `object` upward, stopping after a
// group that ignores its parents or when `visit` returns false.
template <class Fn>
void ForEachGroupUp(const GameObject& object, Fn&& visit) {
  for (const Transform* t = &object.transform(); t; t = t->Parent()) {
    bool stop = false;
    for (WidgetGroup* g : t->gameObject().GetComponents<WidgetGroup>()) {
      if (!g->Enabled()) continue;
      if (!visit(*g)) return;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

float WidgetGroup::EffectiveAlpha(const GameObject& object) {
  float a = 1;
  ForEachGroupUp(object, [&](const WidgetGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool WidgetGroup::EffectiveInteractable(const GameObject& object) {
  bool result = true;
  ForEachGroupUp(object, [&](const WidgetGroup& g) {
    result = g.interactable;
    return result;
  });
  return result;
}

bool WidgetGroup::EffectiveBlocksRaycasts(const GameObject& object) {
  bool result = true;
  ForEachGroupUp(object, [&](const WidgetGroup& g) {
    result = g.blocksRaycasts;
    return result;
  });
  return result;
}

}  // namespace engine
