// Transform: every game object's position, rotation and scale, local to its
// parent, and the ordered list of its children. World values are derived from
// the parent chain on demand.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"

namespace engine {

// Only the local pose is stored; world getters and setters pass through the parent and cost a walk
// up the chain. Parent and child links do not own anything, so whoever changes one side must
// change the other, as SetParent and the world do.
class Transform final : public Component {
 public:
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion LocalRotation() const { return localRotation_; }
  // The other rotation setters end here, so repeated products from Rotate cannot drift away from
  // unit length.
  void SetLocalRotation(Quaternion q) { localRotation_ = glm::normalize(q); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  // Computed from the quaternion, so the angles may differ from those set while meaning the same
  // rotation.
  Vector3 LocalEulerAngles() const { return engine::EulerAngles(localRotation_); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Euler(e)); }

  Vector3 Position() const;
  void SetPosition(Vector3 p);
  Quaternion Rotation() const;
  void SetRotation(Quaternion q);
  Vector3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
  void SetEulerAngles(Vector3 e) { SetRotation(Euler(e)); }
  Vector3 LossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 Forward() const { return Rotation() * Vectors::forward; }
  Vector3 Right() const { return Rotation() * Vectors::right; }
  Vector3 Up() const { return Rotation() * Vectors::up; }
  void SetForward(Vector3 forward) { SetRotation(LookRotation(forward)); }

  Matrix4 LocalToWorldMatrix() const;
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  // Applies rotation only: position and scale play no part, and the length is kept.
  Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Inverse(Rotation()) * d; }

  void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }
  // Multiplying on the right turns about the object's own axes, not the parent's.
  void Rotate(Vector3 localEulerDegrees) { SetLocalRotation(localRotation_ * Euler(localEulerDegrees)); }
  void LookAt(Vector3 worldPoint, Vector3 up = Vectors::up);

  Transform* Parent() const { return parent_; }
  // Keeps the world pose when `worldPositionStays`, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& Root();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // This is the live list. Copy it before a loop that may reparent or destroy children.
  const std::vector<Transform*>& Children() const { return children_; }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  // True for the transform itself as well.
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  friend class World;
  // Chosen by the current parent_, so call it before changing parent_ to leave the old list and
  // after to join the new one.
  std::vector<Transform*>& Siblings();

  Vector3 localPosition_{0, 0, 0};
  // The first value is w, which makes this the identity rotation.
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  // The order here is the sibling order.
  std::vector<Transform*> children_;
};

}  // namespace engine
