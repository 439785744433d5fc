// Object: the base of everything a scene owns (game objects, components).
// Ref<T>: the handle everything else holds; it reads as empty once its object
// has been destroyed, so a stale reference is never followed.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

// Shared by an object and all handles to it; cleared when the object dies.
struct ObjectAnchor {
  Object* object = nullptr;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t InstanceId() const { return id_; }
  const std::shared_ptr<ObjectAnchor>& Anchor() const { return anchor_; }

 private:
  std::shared_ptr<ObjectAnchor> anchor_;
  std::uint64_t id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : anchor_(object ? object->Anchor() : nullptr), ptr_(object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  // The object, or null when it was never set or has been destroyed.
  T* Get() const { return anchor_ && anchor_->object ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<ObjectAnchor> anchor_;
  T* ptr_ = nullptr;
};

// True when `ref` points at a live object: the test the game makes on every
// reference before it uses it.
template <class T>
bool IsAlive(const Ref<T>& ref) {
  return static_cast<bool>(ref);
}

}  // namespace engine
