/*
 * Scene objects get their meshes attached here, and visitors draw theirs from a small cache of
 * built people, so a crowd shares a few models.
 */
#include "content/models/model_objects.h"

#include <map>

#include "content/models/people_looks.h"
#include "engine/core/game_object.h"
#include "engine/mesh/person_model.h"

namespace content {

engine::GameObject& MakeModelObject(engine::Scene& scene, const std::string& name, const engine::Model& model,
                                    engine::Vector3 position, engine::Transform* parent, float scale) {
  engine::GameObject& go = scene.CreateGameObject(name, parent);
  go.transform().SetLocalPosition(position);
  engine::AttachModel(go, model, {scale, scale, scale});
  return go;
}

const engine::Model& VisitorModel(unsigned seed) {
  // A dozen looks go round the whole crowd.
  static std::map<unsigned, engine::Model> built;
  // The scale uses the whole seed and the look only this remainder: seeds 1 and 13 share a model,
  // yet only 13 is small.
  unsigned key = seed % 12;
  auto it = built.find(key);
  if (it == built.end()) it = built.emplace(key, engine::BuildPerson(VisitorLook(key), "Visitor")).first;
  // A std::map never moves its entries, so references handed out earlier survive later insertions.
  return it->second;
}

engine::GameObject& MakeVisitor(engine::Scene& scene, const std::string& name, unsigned seed,
                                engine::Vector3 position, engine::Transform* parent) {
  // Children among the grown-ups.
  float scale = seed % 5 == 3 ? 0.65f : 1.0f;
  return MakeModelObject(scene, name, VisitorModel(seed), position, parent, scale);
}

}  // namespace content
