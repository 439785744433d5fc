// The model an adopted animal is spawned from: its species' made-in-code
// body, legs and tail (content/models), walking as it moves; a female lion
// has no mane. Without a species it is a plain four-legged body in `coat`.
#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace content::zoo {

engine::Prefab AnimalModel(const std::string& name, const std::string& species, engine::Color coat, bool male);

}  // namespace content::zoo
