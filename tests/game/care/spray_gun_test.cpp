// The spray gun against a target box: held on target the damage gauge fills
// in about 112 hitting steps; off target each step only uses supply; a single
// aim point never lets the game run; no aim point is refused as scene data.
#include "game/care/spray_gun.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/slider.h"
#include "support/game_fixture.h"

namespace {

constexpr int kTargetLayer = 12;

class SprayGunTest : public testing_support::GameTest {
 protected:
  // The nozzle at the origin, the target 5 m ahead, aim points on it (or,
  // with `miss`, far to its side).
  game::GunMechanics& Build(int aimPoints, bool miss = false) {
    engine::GameObject& target = Create("Keeper");
    target.SetLayer(kTargetLayer);
    target.transform().SetPosition({0, 0, 5});
    target.AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.5f});
    engine::GameObject& points = Create("AimPoints");
    for (int i = 0; i < aimPoints; ++i)
      Create("Aim" + std::to_string(i), &points.transform())
          .transform()
          .SetPosition({miss ? 8.0f : 0.3f * static_cast<float>(i) - 0.3f, 0, 6});
    engine::GameObject& marker = Create("Marker");
    marker.transform().SetPosition({0, 0, miss ? -6.0f : 6.0f});  // where it starts aiming
    marker.SetActive(false);
    auto* gun = marker.AddComponent<game::GunMechanics>();
    gun->AimPoints = &points.transform();
    gun->PeeParticle = Create("Stream").AddComponent<engine::ParticleSystem>();
    gun->Impact = Create("Splash").AddComponent<engine::ParticleSystem>();
    gun->layerMask = engine::LayerMask::Of(kTargetLayer);
    gun->EnemyDamageGuage = Create("Damage").AddComponent<engine::Slider>();
    gun->OnCompleteEvents.AddListener([this] { ++won; });
    gun->OnFailedEvents.AddListener([this] { ++lost; });
    marker.SetActive(true);
    return *gun;
  }
  void HoldSpray(bool held) {
    auto& input = world.System<engine::InputSystem>();
    if (held) input.PressButton("Pee"); else input.ReleaseButton("Pee");
  }
  int won = 0, lost = 0;
};

TEST_F(SprayGunTest, HeldOnTheTargetItWinsAfterAbout112HittingSteps) {
  game::GunMechanics& gun = Build(3);
  RunFrames(5, 0.02f);  // the marker heads for its first point
  HoldSpray(true);
  int steps = 0;
  while (won == 0 && steps < 400) {
    RunFrames(1, 0.02f);
    ++steps;
  }
  EXPECT_EQ(won, 1);
  EXPECT_EQ(lost, 0);
  EXPECT_GE(gun.DamageDone(), 100);
  EXPECT_NEAR(steps, 112, 8) << "100 / 0.9 hitting steps, give or take the first ones";
  EXPECT_FALSE(gun.gameObject().ActiveSelf());
}

TEST_F(SprayGunTest, OffTheTargetEveryStepDodgesAndUsesSupply) {
  game::GunMechanics& gun = Build(2, true);
  gun.TotalAmount = 0.05f;  // five spraying steps of supply
  RunFrames(3, 0.02f);
  HoldSpray(true);
  RunFrames(10, 0.02f);
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(won, 0);
  EXPECT_EQ(gun.DamageDone(), 0);
}

TEST_F(SprayGunTest, TheHitThatFillsTheGaugeWinsEvenIfItEmptiesTheSupply) {
  game::GunMechanics& gun = Build(3);
  gun.Damage = 100;
  gun.TotalAmount = 0.01f;
  RunFrames(20, 0.02f);  // the marker is on its way across the target
  HoldSpray(true);
  RunFrames(10, 0.02f);
  EXPECT_EQ(won, 1);
  EXPECT_EQ(lost, 0);
}

// The first draw of one point equals the last (0): every step ends at once.
TEST_F(SprayGunTest, ASingleAimPointNeverLetsTheGameRun) {
  game::GunMechanics& gun = Build(1);
  HoldSpray(true);
  RunFrames(200, 0.02f);
  EXPECT_EQ(gun.DamageDone(), 0);
  EXPECT_FLOAT_EQ(gun.TotalAmount, 100);
  EXPECT_EQ(won + lost, 0);
}

TEST_F(SprayGunTest, AGunWithoutAimPointsIsRefusedAsSceneData) {
  world.Scenes().Register("Range", [](engine::Scene& scene) {
    scene.CreateGameObject("Marker").AddComponent<game::GunMechanics>();
  });
  engine::LogCapture log;
  world.Scenes().LoadScene("Range");
  RunFrames(1);
  EXPECT_TRUE(log.Contains("GunMechanics 'Marker' has no aim points"));
}

}  // namespace
