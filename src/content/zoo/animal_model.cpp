#include "content/zoo/animal_model.h"

#include "content/models/species_models.h"
#include "engine/core/game_object.h"

namespace content::zoo {

engine::Prefab AnimalModel(const std::string& name, const std::string& species, bool male) {
  // The reader refused unknown species, so the model is there.
  const engine::Model* model = SpeciesModel(species, !male);
  return {name, [model, male](engine::GameObject& root) {
            if (model) engine::AttachModel(root, *model, male ? engine::Vector3(1) : engine::Vector3(0.92f));
          }};
}

}  // namespace content::zoo
