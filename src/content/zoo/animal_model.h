// The model an adopted animal is spawned from: a body, a head and four legs
// in the enclosure's coat colour; males carry a mane.
#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace content::zoo {

engine::Prefab AnimalModel(const std::string& name, engine::Color coat, bool male);

}  // namespace content::zoo
