#include "content/zoo/animal_model.h"

#include <memory>

#include "content/models/species_models.h"
#include "engine/core/game_object.h"
#include "engine/mesh/creature_model.h"

namespace content::zoo {

engine::Prefab AnimalModel(const std::string& name, const std::string& species, engine::Color coat, bool male) {
  std::shared_ptr<const engine::Model> plain;
  const engine::Model* model = species.empty() ? nullptr : SpeciesModel(species, !male);
  if (!model) {
    engine::CreatureShape shape;
    shape.species = name;
    shape.coat = engine::Paint::Plain(coat);
    plain = std::make_shared<const engine::Model>(engine::BuildCreature(shape));
    model = plain.get();
  }
  return {name, [model, plain, male](engine::GameObject& root) {
            engine::AttachModel(root, *model, male ? engine::Vector3(1) : engine::Vector3(0.92f));
          }};
}

}  // namespace content::zoo
