/*
 * Derives world values by walking the parent chain at each call and converts world-space writes to
 * local ones through the parent; nothing is cached, so an ancestor's change shows at the next
 * read. Reparenting and reordering edit the list Siblings() picks: the parent's children, or the
 * scene's roots.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"

namespace engine {

Vector3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * q : q);
}

// Multiplies axis by axis and ignores rotation, so under a rotated, unevenly scaled parent it is
// only an approximation.
Vector3 Transform::LossyScale() const {
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

Matrix4 Transform::LocalToWorldMatrix() const {
  // Read right to left: scale, then rotate, then move.
  Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(Matrix4(1.0f), localScale_);
  return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  // Needs an invertible matrix, so no scale in the chain may be zero.
  return Vector3(glm::inverse(LocalToWorldMatrix()) * Vector4(p, 1.0f));
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
  Vector3 direction = worldPoint - Position();
  // The limit is on the squared length: a point within 0.000001 units gives no usable direction
  // and leaves the rotation as it is.
  if (SqrMagnitude(direction) > 1e-12f) SetRotation(LookRotation(direction, up));
}

std::vector<Transform*>& Transform::Siblings() {
  return parent_ ? parent_->children_ : gameObject().GetScene()->roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // IsChildOf also refuses a descendant as parent, which would close a loop in the chain.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // The world pose must be read before parent_ changes, and the old sibling list edited too, as
  // both depend on it.
  Vector3 position = Position();
  Quaternion rotation = Rotation();
  Vector3 scale = LossyScale();
  std::erase(Siblings(), this);
  parent_ = parent;
  GameObject::HierarchyChanged();
  if (parent) {
    gameObject().world().MoveToScene(gameObject(), *parent->gameObject().GetScene());
  }
  Siblings().push_back(this);
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    // World scale 2 under a parent of scale 4 becomes local 0.5. A zero parent axis keeps the
    // world value to avoid dividing by zero.
    Vector3 parentScale = parent ? parent->LossyScale() : Vectors::one;
    localScale_ = {parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                   parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                   parentScale.z != 0 ? scale.z / parentScale.z : scale.z};
  }
  // The new parent may be active where the old one was not, so components may have to wake, enable
  // or disable.
  gameObject().world().OnHierarchyChanged(gameObject());
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().Name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // A miss moves on to the next child of the same name.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  auto& siblings = const_cast<Transform*>(this)->Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // Clamped after removal: of three siblings two remain, so index 3 or more becomes 2, the end.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

}  // namespace engine
