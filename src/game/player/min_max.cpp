/*
 * Draws a random value from the range or holds a given value inside it.
 */
#include "game/player/min_max.h"

#include "engine/core/random.h"
#include "engine/math/scalar.h"

namespace game {

float MinMax::RandomValue() const { return engine::Random::Range(min, max); }

float MinMax::Clamp(float value) const { return engine::Clamp(value, min, max); }

}  // namespace game
