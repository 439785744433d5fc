/*
 * Turns a shape, a size and a colour into a game object that can be seen and, through MakeSolid,
 * also bumped into. MakeSolid builds on MakeShape, and both draw their materials from one cache
 * keyed by colour.
 */
#include "content/shapes.h"

#include <map>
#include <tuple>

#include "content/layers.h"
#include "engine/core/world.h"
#include "engine/fx/material.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/physics/box_collider.h"

namespace content {

namespace {

// The switch has no default, so a compiler can warn when a new Shape lacks a case. The return
// after it covers values outside the enum.
engine::PrimitiveMesh MeshOf(Shape shape) {
  switch (shape) {
    case Shape::Box: return engine::PrimitiveMesh::Box;
    case Shape::Sphere: return engine::PrimitiveMesh::Sphere;
    case Shape::Capsule: return engine::PrimitiveMesh::Capsule;
    case Shape::Cylinder: return engine::PrimitiveMesh::Cylinder;
    case Shape::Plane: return engine::PrimitiveMesh::Plane;
  }
  return engine::PrimitiveMesh::Box;
}

// Props of one colour share one material, as a scene's assets would.
std::shared_ptr<engine::Material> MaterialFor(engine::Color color) {
  // Lives until the program ends and is shared by all scenes, so changing one of these materials
  // changes every prop of that colour. Only exactly equal components share an entry.
  static std::map<std::tuple<float, float, float, float>, std::shared_ptr<engine::Material>> cache;
  auto key = std::make_tuple(color.r, color.g, color.b, color.a);
  // For a new key, operator[] inserts a null pointer, which the next line replaces.
  auto& material = cache[key];
  if (!material) material = engine::Material::Create("Flat", color);
  return material;
}

}  // namespace

engine::GameObject& MakeShape(engine::Scene& scene, const std::string& name, Shape shape,
                              engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                              engine::Transform* parent) {
  engine::GameObject& go = scene.CreateGameObject(name, parent);
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalScale(scale);
  auto* renderer = go.AddComponent<engine::MeshRenderer>();
  renderer->mesh = MeshOf(shape);
  renderer->SetSharedMaterial(MaterialFor(color));
  return go;
}

engine::GameObject& MakeSolid(engine::Scene& scene, const std::string& name, Shape shape,
                              engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                              engine::Transform* parent) {
  engine::GameObject& go = MakeShape(scene, name, shape, position, scale, color, parent);
  // Unit-sized collider: the transform's scale gives it its size.
  go.AddComponent<engine::BoxCollider>();
  // The keeper's ground rays and obstacle ray look at this layer only.
  go.SetLayer(kGroundLayer);
  return go;
}

}  // namespace content
