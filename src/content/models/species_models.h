// The species the zoos keep, as parametric animal shapes, by name ("Lion",
// "Zebra", ...). A zoo file names its animals' species; an unknown name is
// refused where the file is read (FindSpecies returns null). Meshes are built
// once per species and shared by every animal of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/mesh/creature_model.h"

namespace content {

const engine::CreatureShape* FindSpecies(std::string_view name);
std::vector<std::string> SpeciesNames();
// The species' model, built on first use; null for an unknown name. A
// female has no mane and shorter tusks.
const engine::Model* SpeciesModel(std::string_view name, bool female = false);

}  // namespace content
