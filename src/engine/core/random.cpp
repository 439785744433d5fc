/*
 * Draws every number from one generator with a fixed starting seed, so even a run that never calls
 * Seed repeats its sequence.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& Engine() {
  static std::mt19937 engine(12345u);
  return engine;
}
}  // namespace

void Random::Seed(std::uint32_t seed) { Engine().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Engine());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Engine());
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
