#include <gtest/gtest.h>

#include <functional>

#include "engine/fx/particle_simulation.h"
#include "engine/fx/particle_system.h"
#include "support/world_fixture.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::WorldTest {
 protected:
  // Fields are set inside a build scope, as a scene builder does, so that
  // playOnAwake sees them.
  ParticleSystem* Emitter(const char* name, float rate, engine::Transform* parent = nullptr,
                          const std::function<void(ParticleSystem&)>& configure = {}) {
    engine::World::BuildScope scope(world);
    auto* ps = Create(name, parent).AddComponent<ParticleSystem>();
    ps->emission.rateOverTime = rate;
    ps->main.startLifetime = 100;
    if (configure) configure(*ps);
    return ps;
  }
  std::size_t Live() { return world.System<engine::ParticleSimulation>().LiveCount(); }
};

// Emission over time: rate x elapsed seconds, with fractions carried between frames.
TEST_F(ParticleSystemTest, EmitsRateTimesTime) {
  struct Case {
    float rate;
    float seconds;
    int expected;
  };
  for (const Case c : {Case{10, 1, 10}, Case{100, 0.5f, 50}, Case{7, 3, 21}, Case{0, 2, 0}}) {
    auto* ps = Emitter("Water", c.rate);
    RunSeconds(c.seconds);
    EXPECT_NEAR(ps->ParticleCount(), c.expected, 1) << c.rate << " x " << c.seconds;
    world.DestroyImmediate(ps->gameObject());
  }
}

// Emission over distance counts only the metres the emitter moved.
TEST_F(ParticleSystemTest, EmitsPerMetreMoved) {
  auto* ps = Emitter("Trail", 0);
  ps->emission.rateOverDistance = 4;
  RunFrames(10);
  EXPECT_EQ(ps->ParticleCount(), 0);
  for (int i = 0; i < 10; ++i) {
    ps->transform().Translate({0.5f, 0, 0});
    RunFrames(1);
  }
  EXPECT_NEAR(ps->ParticleCount(), 20, 1);
}

// Stopping ends emission, the particles live out their lifetime, then the
// system leaves the simulation.
TEST_F(ParticleSystemTest, StopLetsParticlesDie) {
  auto* ps = Emitter("Foam", 20);
  ps->main.startLifetime = 1;
  RunSeconds(0.5f);
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_EQ(Live(), 1u);
  ps->Stop();
  const int left = ps->ParticleCount();
  EXPECT_GT(left, 0);
  RunSeconds(0.25f);
  EXPECT_LE(ps->ParticleCount(), left);
  EXPECT_TRUE(ps->IsAlive());
  RunSeconds(1.1f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_EQ(Live(), 0u);
}

// Play and Stop reach the child systems; a child stopped alone leaves its parent playing.
TEST_F(ParticleSystemTest, ChildSystemsFollowParent) {
  const auto still = [](ParticleSystem& ps) { ps.main.playOnAwake = false; };
  auto* bubbles = Emitter("Bubbles", 10, nullptr, still);
  auto* more = Emitter("MoreFoam", 10, &bubbles->transform(), still);
  RunFrames(1);
  EXPECT_FALSE(more->IsPlaying());
  bubbles->Play();
  EXPECT_TRUE(more->IsPlaying());
  EXPECT_EQ(bubbles->ChildSystems(), std::vector<ParticleSystem*>{more});
  more->Stop();
  EXPECT_TRUE(bubbles->IsPlaying());
  bubbles->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(bubbles->IsAlive());
}

// A system that does not loop stops emitting after its duration; bursts fire once per cycle.
TEST_F(ParticleSystemTest, DurationAndBursts) {
  auto* confetti = Emitter("Confetti", 0, nullptr, [](ParticleSystem& ps) {
    ps.main.loop = false;
    ps.main.duration = 1;
    ps.emission.bursts = {{0, 30}, {0.5f, 5}};
  });
  RunSeconds(2);
  EXPECT_EQ(confetti->ParticleCount(), 35);
  EXPECT_FALSE(confetti->IsPlaying());
}

// Deactivating an emitter clears it; activating it plays it again from the start.
TEST_F(ParticleSystemTest, DeactivateClearsReactivatePlays) {
  auto* ps = Emitter("Sparkle", 10);
  RunSeconds(1);
  ps->gameObject().SetActive(false);
  EXPECT_EQ(ps->ParticleCount(), 0);
  RunSeconds(1);
  ps->gameObject().SetActive(true);
  RunSeconds(1);
  EXPECT_NEAR(ps->ParticleCount(), 10, 1);
  EXPECT_EQ(Live(), 1u);
}

}  // namespace
