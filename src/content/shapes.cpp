#include "content/shapes.h"

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"

namespace content {

engine::GameObject& MakeShape(engine::Scene& scene, const std::string& name, Shape /*shape*/,
                              engine::Vector3 position, engine::Vector3 scale, engine::Color /*color*/,
                              engine::Transform* parent) {
  engine::GameObject& go = scene.CreateGameObject(name, parent);
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalScale(scale);
  return go;
}

engine::GameObject& MakeSolid(engine::Scene& scene, const std::string& name, Shape shape,
                              engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                              engine::Transform* parent) {
  engine::GameObject& go = MakeShape(scene, name, shape, position, scale, color, parent);
  // Unit-sized collider: the transform's scale gives it its size.
  go.AddComponent<engine::BoxCollider>();
  return go;
}

}  // namespace content
