// Component: a behaviour attached to a game object. The engine calls its hooks
// in this order of life: Awake (once, when its object is first active),
// OnEnable (each time it becomes active and enabled), Start (once, before its
// first Update), then Update / LateUpdate per frame and FixedUpdate per physics
// step, and OnDisable / OnDestroy. Only components that override Update,
// LateUpdate or FixedUpdate are put on the matching tick list. When a scene has
// been built, the engine asks each of its components to check its scene data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class World;
class Scene;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& Name() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // Marked by Destroy; the component still runs until the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  std::size_t RunningRoutineCount() const { return routines_.size(); }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Physics and animation hooks.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // Every physics step after the enter while the two still overlap.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  // When two solids that touched no longer do (no contact points).
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnAnimatorMove() {}

  // Called by the engine for every component of a scene once its builder is
  // done, before anything wakes: report each broken field through
  // scene.ReportDataError (one line naming the object and the field) and
  // return false. Sound data reports nothing.
  virtual bool ValidateSceneData(Scene& /*scene*/) const { return true; }

  // Used by the routine scheduler when a routine ends on its own.
  void ForgetRoutine(const RoutineState* state);

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  unsigned tickMask_ = 0;
  int tickSlots_[3] = {-1, -1, -1};
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledState_ = false;  // between OnEnable and OnDisable
  bool started_ = false;
  bool pendingStart_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

enum TickKind : unsigned { kTickUpdate = 0, kTickLateUpdate = 1, kTickFixedUpdate = 2 };

// Which tick lists a component type asks for: the hooks it overrides.
template <class T>
constexpr unsigned TickMaskOf() {
  unsigned mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
    mask |= 1u << kTickUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
    mask |= 1u << kTickLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
    mask |= 1u << kTickFixedUpdate;
  return mask;
}

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
