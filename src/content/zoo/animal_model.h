// The model an adopted animal is spawned from: its species' made-in-code
// body, legs and tail (content/models), walking as it moves; a female lion
// has no mane.
#pragma once

#include <string>

#include "engine/core/scene.h"

namespace content::zoo {

engine::Prefab AnimalModel(const std::string& name, const std::string& species, bool male);

}  // namespace content::zoo
