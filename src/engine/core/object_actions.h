// Stock listeners that show, hide or toggle an object, for wiring that is only
// "open this panel": button.onClick.AddListener(engine::ShowObject(panel)).
// Each does nothing and drops itself once the object is destroyed; an empty
// reference gives a listener that is dropped at the first invocation.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene_event.h"

namespace engine {

inline ObjectAction ShowObject(const Ref<GameObject>& object) {
  return {object, [o = object] { o->SetActive(true); }};
}
inline ObjectAction HideObject(const Ref<GameObject>& object) {
  return {object, [o = object] { o->SetActive(false); }};
}
inline ObjectAction ToggleObject(const Ref<GameObject>& object) {
  return {object, [o = object] { o->SetActive(!o->ActiveSelf()); }};
}

}  // namespace engine
