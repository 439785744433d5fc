// The looks of the zoo's people: the keeper in the wardrobe's outfits and a
// crowd of visitors varied by seed, all as PersonLook values for BuildPerson.
#pragma once

#include <string_view>

#include "engine/mesh/person_model.h"

namespace content {

// The keeper, male or female, in the default outfit or the safari one.
engine::PersonLook KeeperLook(bool female, std::string_view outfit = "Default");
// A visitor: skin, hair, clothes and hat picked from `seed`.
engine::PersonLook VisitorLook(unsigned seed);

}  // namespace content
