// The seedable random source of the game. One stream for the whole world, so a
// seed plus an input script replays the same game.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(std::uint32_t seed);
  // An int in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // A float in [min, max].
  static float Range(float min, float max);
  // A float in [0, 1].
  static float Value();
};

}  // namespace engine
