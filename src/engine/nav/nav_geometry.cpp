/*
 * Turns the world's static colliders into one list of triangles for the navigation bake. Collect
 * picks the colliders scene by scene and hands each one's oriented box to AddBox, which appends 8
 * vertices and 12 triangles to the shared arrays. Triangles are wound to face out of their box,
 * because the bake tells floors from ceilings by that direction.
 */
#include "engine/nav/nav_geometry.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
// Recast reads a triangle as facing the way (v1 - v0) x (v2 - v0) points.
bool FacesAlong(const Vector3& a, const Vector3& b, const Vector3& c, Vector3 outward) {
  // A flat box with no area on some side gives a zero cross product, which counts as facing
  // outward.
  return glm::dot(glm::cross(b - a, c - a), outward) >= 0;
}
}  // namespace

// Indices are offset by the vertices already present, so boxes can be appended in any order.
void NavGeometry::AddBox(Vector3 center, Quaternion rotation, Vector3 half) {
  int base = static_cast<int>(vertices.size() / 3);
  Vector3 corners[8];
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of the corner number choose the positive side on x, y and z: corner 5 is +x,
    // -y, +z.
    Vector3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
    corners[i] = center + rotation * local;
    vertices.insert(vertices.end(), {corners[i].x, corners[i].y, corners[i].z});
  }
  for (int axis = 0; axis < 3; ++axis) {
    int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (int side = 0; side < 2; ++side) {
      // Builds a corner number from the fixed side and the two other axes. For axis 0, side 1 the
      // quad is 1, 3, 7, 5, split into triangles 1-3-7 and 1-7-5.
      auto corner = [&](int du, int dv) { return (side << axis) | (du << u) | (dv << v); };
      int quad[4] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
      Vector3 outward(0);
      outward[axis] = side ? 1.0f : -1.0f;
      outward = rotation * outward;
      for (int t = 0; t < 2; ++t) {
        int a = quad[0], b = quad[1 + t], c = quad[2 + t];
        // The quad runs the same way round for both sides of an axis, so one of the two needs its
        // triangles flipped.
        if (!FacesAlong(corners[a], corners[b], corners[c], outward)) std::swap(b, c);
        triangles.insert(triangles.end(), {base + a, base + b, base + c});
      }
    }
  }
}

// Walks the scenes rather than asking the physics: a scene builder bakes before
// its objects have woken up and registered their colliders.
NavGeometry NavGeometry::Collect(World& world, const Scene* only, LayerMask layers) {
  NavGeometry g;
  for (const auto& scene : world.Scenes().LoadedScenes()) {
    if (only && scene.get() != only) continue;
    for (GameObject* root : scene->RootObjects())
      for (Collider* c : root->GetComponentsInChildren<Collider>()) {
        if (!c->Enabled() || c->IsTrigger() || !layers.Contains(c->gameObject().Layer())) continue;
        // A body may move after the bake, so its colliders are left out; a disabled Rigidbody does
        // not count.
        if (auto* body = c->GetComponentInParent<Rigidbody>(); body && body->Enabled()) continue;
        ColliderShape s = ColliderShape::Of(*c);
        g.AddBox(s.position, s.rotation, s.HalfExtentsLocal());
        ++g.colliderCount;
      }
  }
  return g;
}

}  // namespace engine
