// The two ways a component reaches the one manager of its kind in a scene.
// Lookup form: the first created claims the slot; Instance() falls back to the
// first live one found in the loaded scenes. Plain form: no lookup.
// A manager calls ClaimInstance(this) from its Awake.
#pragma once

#include "engine/core/world.h"

namespace game {

template <class T>
class LookupInstance {
 public:
  static T* Instance() {
    if (!instance_ && engine::World::Current())
      instance_ = engine::World::Get().FindObjectOfType<T>();
    return instance_.Get();
  }

 protected:
  // True when this component became the instance.
  static bool ClaimInstance(T* self) {
    if (instance_) return false;
    instance_ = self;
    return true;
  }
  static bool HasInstance() { return static_cast<bool>(instance_); }

 private:
  static inline engine::Ref<T> instance_;
};

template <class T>
class PlainInstance {
 public:
  static T* Instance() { return instance_.Get(); }

 protected:
  static bool ClaimInstance(T* self) {
    if (instance_) return false;
    instance_ = self;
    return true;
  }
  static bool HasInstance() { return static_cast<bool>(instance_); }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace game
