// The teleport dissolve: the amounts written while fading out, the move at the
// next watch check, the camera turn 0.2 s into the fade-in, a paused game and
// disabling mid-way.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/fx/shader.h"
#include "engine/math/scalar.h"
#include "game/player/camera_manager.h"
#include "game/player/player_teleport.h"
#include "game/player/vanish_effect.h"
#include "engine/anim/animator.h"
#include "game/session/game_manager.h"
#include "support/game_fixture.h"

namespace {

using game::PlayerTeleportControlller;

class TeleportTest : public testing_support::GameTest {
 protected:
  static constexpr float kDt = 0.1f;  // EffectSpeed 5 x 0.1 s = 0.5 per step
  engine::GameObject& player = Create("Player");
  engine::GameObject& target = Create("Target");
  PlayerTeleportControlller& teleport = *Create("Teleport").AddComponent<PlayerTeleportControlller>();
  engine::MaterialPtr female = engine::Material::Create("Female");
  engine::MaterialPtr male = engine::Material::Create("Male");
  engine::GameObject& pivot = Create("Pivot");

  void SetUp() override {
    teleport.Player = &player.transform();
    teleport.EffectSpeed = 5;
    teleport.VanishData = {0, 1, 1.2f};
    teleport.VisibleData = {1, 0.1f, -0.2f};
    teleport.PlayerMaterialsFemale = {female};
    teleport.PlayerMaterialsMale = {male};
    // The rig turns behind GameManager's player.
    Create("GameManager").AddComponent<game::GameManager>()->Player = player.AddComponent<engine::Animator>();
    auto* rig = Create("CameraRig").AddComponent<game::CameraManager>();
    rig->InitFromGameManager = false;
    rig->FollowTarget = &pivot.transform();
    target.transform().SetPosition({10, 0, 5});
    target.transform().SetRotation(engine::Euler(0, 90, 0));
    RunFrames(1, kDt);
    teleport.SetTarget(target.transform());
  }
  float Vanish() const { return female->GetFloat("_Vanish"); }
  bool Moved() const { return player.transform().Position().x > 9.99f; }
  // The rig's pivot turned behind the keeper (who faces +x at the target).
  bool CameraTurned() const { return engine::WrapAngle(pivot.transform().EulerAngles().y) > 89; }
};

TEST_F(TeleportTest, FadeOutWritesUpToTheThresholdThenMoves) {
  teleport.Teleport();
  std::vector<float> written;
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames(1, kDt);
    written.push_back(Vanish());
    EXPECT_FALSE(Moved());
  }
  EXPECT_NEAR(written[0], 0, 1e-5f);
  EXPECT_NEAR(written[1], 0.6f, 1e-5f);
  EXPECT_NEAR(written[2], 0.9f, 1e-5f);
  EXPECT_FLOAT_EQ(male->GetFloat("_Vanish"), written[2]);
  RunFrames(1, kDt);  // 1.05 reaches the threshold and is not written
  EXPECT_NEAR(Vanish(), 0.9f, 1e-5f);
  EXPECT_TRUE(teleport.Vanished);
  EXPECT_TRUE(Moved()) << "moved at the watch's next check";
  EXPECT_NEAR(player.transform().EulerAngles().y, 90, 1e-3f);
}

TEST_F(TeleportTest, FadeInFallsAndTurnsTheCameraAfterTwoTenths) {
  teleport.Teleport();
  RunFrames(4, kDt);
  ASSERT_TRUE(Moved());
  EXPECT_FALSE(CameraTurned());
  RunFrames(1, kDt);
  EXPECT_NEAR(Vanish(), 1, 1e-5f) << "the fade-in starts from its own start value";
  EXPECT_FALSE(CameraTurned());
  RunFrames(1, kDt);
  EXPECT_TRUE(CameraTurned()) << "0.2 s of real time into the fade-in";
  EXPECT_NEAR(Vanish(), 0.4f, 1e-5f);
  bool visible = RunUntil(20, [&] { return !teleport.Vanished; }, kDt);
  EXPECT_TRUE(visible);
  // The loop stops one step short of its threshold; the keeper must not stay
  // that little bit see-through, so the end of the fade-in shows it fully.
  EXPECT_FLOAT_EQ(Vanish(), 0) << "opaque again once the fade-in ends";
  EXPECT_FLOAT_EQ(male->GetFloat("_Vanish"), 0);
}

TEST_F(TeleportTest, PausedGameStillRunsButTheAmountHolds) {
  engine::Time::SetTimeScale(0);
  teleport.Teleport();
  RunFrames(10, kDt);
  EXPECT_FLOAT_EQ(Vanish(), 0);
  EXPECT_FALSE(teleport.Vanished);
  EXPECT_GT(teleport.RunningRoutineCount(), 0u) << "waiting, not stuck";
  engine::Time::SetTimeScale(1);
  bool moved = RunUntil(10, [&] { return Moved(); }, kDt);
  EXPECT_TRUE(moved);
}

TEST_F(TeleportTest, DisablingStopsTheSequenceAndClearsTheMaterials) {
  teleport.Teleport();
  RunFrames(2, kDt);
  EXPECT_GT(Vanish(), 0);
  teleport.SetEnabled(false);
  EXPECT_FLOAT_EQ(Vanish(), 0);
  EXPECT_FLOAT_EQ(male->GetFloat("_Vanish"), 0);
  RunFrames(10, kDt);
  EXPECT_FALSE(Moved());
  EXPECT_EQ(PlayerTeleportControlller::Instance(), &teleport);
}

TEST_F(TeleportTest, VanishEffectFeedsThePlayerHeight) {
  auto* effect = Create("Vanish").AddComponent<game::VanishEffect>();
  effect->Player = &player.transform();
  player.transform().SetPosition({0, 3.5f, 0});
  RunFrames(1, kDt);
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("PlayerHeight"), 3.5f);
}

}  // namespace
