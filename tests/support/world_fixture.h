// A test world: a live World, a fixed 60 fps step, and helpers that run frames
// until a condition holds. Tests that need the preference store or engine
// systems add them on top.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace testing_support {

class WorldTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  engine::World world;

  void RunFrames(int frames, float dt = kStep) {
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }
  void RunSeconds(float seconds, float dt = kStep) {
    RunFrames(static_cast<int>(seconds / dt + 0.5f), dt);
  }
  // Runs frames until `condition` holds; false when `maxFrames` ran out first.
  bool RunUntil(int maxFrames, const std::function<bool()>& condition, float dt = kStep) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      world.Tick(dt);
    }
    return condition();
  }
  engine::GameObject& Create(std::string name, engine::Transform* parent = nullptr) {
    return world.CreateGameObject(std::move(name), parent);
  }
};

}  // namespace testing_support
