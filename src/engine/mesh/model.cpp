/*
 * Builds the object tree for a model: a scaled root with a Gait, then an object for each part,
 * placed under its parent part and registered with that Gait.
 */
#include "engine/mesh/model.h"

#include <map>

#include "engine/core/scene.h"
#include "engine/fx/material.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/mesh/gait.h"

namespace engine {

int Model::VertexCount() const {
  int n = 0;
  for (const ModelPart& p : parts) n += p.mesh ? static_cast<int>(p.mesh->vertices.size()) : 0;
  return n;
}

GameObject& AttachModel(GameObject& parent, const Model& model, Vector3 scale, MaterialPtr material) {
  // One white material for every part: the colours live in the vertices.
  static const MaterialPtr kWhite = Material::Create("ModelVertexColour", {1, 1, 1, 1});
  Scene& scene = *parent.GetScene();
  GameObject& root = scene.CreateGameObject("Model", &parent.transform());
  root.transform().SetLocalScale(scale);
  Gait* gait = root.AddComponent<Gait>();
  // Speed and stride grow with the model's length, so a copy at twice the size takes steps twice
  // as long.
  gait->walkSpeed = model.walkSpeed * scale.z;
  gait->stride = model.stride * scale.z;
  gait->swims = model.swims;
  std::map<std::string, std::pair<GameObject*, Vector3>> made;  // name -> object, model-space pivot
  for (const ModelPart& part : model.parts) {
    ModelPart local = part;
    Transform* holder = &root.transform();
    // Parents must come before their children in the list; a part whose parent is not made yet
    // hangs from the root.
    if (auto found = made.find(part.parent); !part.parent.empty() && found != made.end()) {
      holder = &found->second.first->transform();
      // A chest at height 1.3 under a spine at 0.98 gets a local height of 0.32.
      local.pivot = part.pivot - found->second.second;
    }
    GameObject& go = scene.CreateGameObject(part.name, holder);
    go.transform().SetLocalPosition(local.pivot);
    // Keeps the pivot in model space, because children subtract it.
    made[part.name] = {&go, part.pivot};
    if (part.mesh) {
      auto* renderer = go.AddComponent<MeshRenderer>();
      renderer->model = part.mesh;
      renderer->SetSharedMaterial(material ? material : kWhite);
    }
    gait->AddPart(go, local);
  }
  return root;
}

}  // namespace engine
