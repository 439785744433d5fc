/*
 * Owns an object's components and works out whether it is active, telling the world when either
 * changes. The active answer is cached against a generation counter shared by all objects, so one
 * change makes every cached answer stale without visiting the tree.
 */
#include "engine/core/game_object.h"

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  // The transform is linked by hand rather than through Attach, so it keeps a tick mask of 0 and
  // causes no refresh.
  transform->gameObject_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
  // The counter starts at 1 and the cached generation at 0, so the first call computes. The climb
  // stops at the first ancestor that is up to date or has its own flag off.
  if (activeGeneration_ != hierarchyGeneration_) {
    const GameObject* parent = ParentObject();
    activeInHierarchy_ = activeSelf_ && (!parent || parent->ActiveInHierarchy());
    activeGeneration_ = hierarchyGeneration_;
  }
  return activeInHierarchy_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Must precede the refresh, so that ActiveInHierarchy gives the new answer while it runs.
  HierarchyChanged();
  world_->RefreshHierarchy(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component, unsigned tickMask) {
  Component& c = *component;
  c.gameObject_ = this;
  c.tickMask_ = tickMask;
  components_.push_back(std::move(component));
  world_->RefreshComponent(c);
}

bool GameObject::IsRemoved(const Component& c) { return c.destroyed_; }

const GameObject* GameObject::ParentObject() const {
  Transform* parent = transform_->Parent();
  return parent ? &parent->gameObject() : nullptr;
}

int GameObject::ChildCount() const { return transform_->ChildCount(); }

GameObject& GameObject::ChildObject(int index) const {
  return transform_->GetChild(index)->gameObject();
}

}  // namespace engine
