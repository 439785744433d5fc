/*
 * Prepares the model and call of an animal once, then returns a prefab whose function attaches
 * them to each spawned root. Females are attached at 92 % of the male size.
 */
#include "content/zoo/animal_model.h"

#include <memory>

#include "content/models/species_models.h"
#include "content/sounds/animal_call.h"
#include "content/sounds/sound_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/mesh/creature_model.h"

namespace content::zoo {

engine::Prefab AnimalModel(const std::string& name, const std::string& species, engine::Color coat, bool male) {
  std::shared_ptr<const engine::Model> plain;
  // A null model, from an empty or unknown species, leads to the plain body below. The prefab's
  // function captures `plain` as well as the raw pointer, which keeps that body alive.
  const engine::Model* model = species.empty() ? nullptr : SpeciesModel(species, !male);
  if (!model) {
    engine::CreatureShape shape;
    shape.species = name;
    shape.coat = engine::Paint::Plain(coat);
    plain = std::make_shared<const engine::Model>(engine::BuildCreature(shape));
    model = plain.get();
  }
  engine::AudioClipPtr call = Sound(SpeciesCall(species));
  return {name, [model, plain, male, call](engine::GameObject& root) {
            engine::AttachModel(root, *model, male ? engine::Vector3(1) : engine::Vector3(0.92f));
            if (!call) return;
            auto* voice = root.AddComponent<engine::AudioSource>();
            voice->spatialBlend = 1;
            voice->maxDistance = 35;
            root.AddComponent<AnimalCall>()->call = call;
          }};
}

}  // namespace content::zoo
