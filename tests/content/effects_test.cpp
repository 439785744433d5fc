// An effect bursts where it was asked for, rises, and cleans itself up.
#include "content/effects/effects.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "support/world_fixture.h"

namespace {

// Spawns one purchase effect into a scene and follows it through a Ref, which turns false when the
// object is destroyed, so the same handle shows both the burst and its end.
class EffectsTest : public testing_support::WorldTest {};

TEST_F(EffectsTest, APurchaseBurstsUpwardThenIsGone) {
  engine::Scene& scene = world.Scenes().CreateUntitledScene();
  engine::Ref<engine::GameObject> effect = &content::SpawnEffect(scene, content::Effect::Purchase, {3, 1, 2});
  RunFrames(3);
  ASSERT_TRUE(effect);
  auto* system = effect->GetComponent<engine::ParticleSystem>();
  ASSERT_GT(system->ParticleCount(), 0);
  float highest = -1e9f;
  for (engine::Vector3 p : system->WorldParticles()) highest = std::max(highest, p.y);
  // The effect is placed at y = 1, so 1.05 demands a real climb.
  EXPECT_GT(highest, 1.05f) << "the sparkles rise";
  EXPECT_TRUE(RunUntil(300, [&] { return !effect; })) << "gone once its particles are";
}

}  // namespace
