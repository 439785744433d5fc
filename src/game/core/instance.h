// The two ways a component reaches the one manager of its kind in a scene.
// Plain form: the first created claims the slot; Instance() returns it.
// Lookup form: the same, but Instance() falls back to the first live one found
// among the loaded objects. A manager calls ClaimInstance(this) from its Awake.
#pragma once

#include "engine/core/world.h"

namespace game {

template <class T>
class PlainInstance {
 public:
  static T* Instance() { return instance_.Get(); }

 protected:
  // True when this component became the instance.
  static bool ClaimInstance(T* self) {
    if (instance_) return false;
    instance_ = self;
    return true;
  }
  static bool HasInstance() { return static_cast<bool>(instance_); }

  static inline engine::Ref<T> instance_;
};

template <class T>
class LookupInstance : public PlainInstance<T> {
 public:
  static T* Instance() {
    auto& slot = PlainInstance<T>::instance_;
    if (!slot && engine::World::Current()) slot = engine::World::Get().FindObjectOfType<T>();
    return slot.Get();
  }
};

}  // namespace game
