// GameObject: a named thing in a scene with a tag, a layer, an active flag, a
// transform (always its first component) and an ordered list of components.
// Create objects through the world or a scene; components are added with
// AddComponent<T>() and owned by their object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_cast.h"

namespace engine {

class Component;
class Transform;
class Scene;
class World;

template <class T>
constexpr unsigned TickMaskOf();

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyPending() const { return destroyPending_; }

  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }
  Scene* GetScene() const { return scene_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), TickMaskOf<T>());
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* found = TypeCast<T>(c.get()); found && !IsRemoved(*c)) return found;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = TypeCast<T>(c.get()); t && !IsRemoved(*c)) found.push_back(t);
    return found;
  }

  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&](const GameObject& go) {
      found = go.GetComponent<T>();
      return found != nullptr;
    });
    return found;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitHierarchy(includeInactive, [&](const GameObject& go) {
      for (T* t : go.GetComponents<T>()) found.push_back(t);
      return false;
    });
    return found;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->ParentObject())
      if (T* found = go->GetComponent<T>()) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;
  friend class Transform;

  // Any activation or re-parenting makes every cached ActiveInHierarchy stale.
  static void HierarchyChanged() { ++hierarchyGeneration_; }

  void Attach(std::unique_ptr<Component> component, unsigned tickMask);
  static bool IsRemoved(const Component& c);
  const GameObject* ParentObject() const;
  int ChildCount() const;
  GameObject& ChildObject(int index) const;
  // Calls `visit` on this object and its descendants until it returns true.
  template <class Fn>
  bool VisitHierarchy(bool includeInactive, Fn&& visit) const;

  World* world_;
  Scene* scene_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  mutable bool activeInHierarchy_ = true;
  mutable std::uint64_t activeGeneration_ = 0;  // of activeInHierarchy_; 0: never worked out
  static inline std::uint64_t hierarchyGeneration_ = 1;
  bool destroyPending_ = false;
  bool lifecycleQueued_ = false;
  bool removed_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class Fn>
bool GameObject::VisitHierarchy(bool includeInactive, Fn&& visit) const {
  if (!includeInactive && !ActiveInHierarchy()) return false;
  if (visit(*this)) return true;
  for (int i = 0, n = ChildCount(); i < n; ++i)
    if (ChildObject(i).VisitHierarchy(includeInactive, visit)) return true;
  return false;
}

// Sets a referenced object active or inactive; an empty reference is skipped,
// since scene data may leave optional objects unset.
inline void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace engine

#include "engine/core/transform.h"
