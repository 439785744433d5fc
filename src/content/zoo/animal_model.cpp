#include "content/zoo/animal_model.h"

#include "engine/core/world.h"
#include "engine/fx/material.h"
#include "engine/fx/mesh_renderer.h"

namespace content::zoo {

using engine::GameObject;
using engine::Vector3;

engine::Prefab AnimalModel(const std::string& name, engine::Color coat, bool male) {
  auto body = engine::Material::Create(name + "Coat", coat);
  auto mane = engine::Material::Create(name + "Mane", {coat.r * 0.55f, coat.g * 0.45f, coat.b * 0.35f, 1});
  return {name, [body, mane, male](GameObject& root) {
            auto part = [&root](const char* partName, engine::PrimitiveMesh mesh, Vector3 at, Vector3 scale,
                                const engine::MaterialPtr& material) {
              GameObject& go = root.world().CreateGameObject(partName, &root.transform());
              go.transform().SetLocalPosition(at);
              go.transform().SetLocalScale(scale);
              auto* renderer = go.AddComponent<engine::MeshRenderer>();
              renderer->mesh = mesh;
              renderer->SetSharedMaterial(material);
            };
            part("Body", engine::PrimitiveMesh::Box, {0, 1, 0}, {0.9f, 0.8f, 1.8f}, body);
            part("Head", engine::PrimitiveMesh::Sphere, {0, 1.5f, 1.1f}, {0.6f, 0.6f, 0.6f}, body);
            if (male) part("Mane", engine::PrimitiveMesh::Sphere, {0, 1.5f, 0.95f}, {1, 1, 0.6f}, mane);
            for (float x : {-0.3f, 0.3f})
              for (float z : {-0.7f, 0.7f})
                part("Leg", engine::PrimitiveMesh::Cylinder, {x, 0.3f, z}, {0.2f, 0.6f, 0.2f}, body);
          }};
}

}  // namespace content::zoo
