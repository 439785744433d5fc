// The scene facade: scene events reach the HUD, the player and the camera
// through it. The task text is typed in over a second; the player turns to
// look at a point keeping only its yaw.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/nav/follower_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/session/game_manager.h"
#include "game/scripting/instance_manager.h"
#include "game/scripting/ui_manager.h"
#include "support/world_fixture.h"

namespace {

using game::InstanceManager;

// Builds a small world with a GameManager, a player carrying an Animator and a Rigidbody, a HUD
// and the InstanceManager, then drives the manager through its public methods. SetUp stores the
// preference, fills the scene inside a build scope and runs one frame, after which the manager
// holds its player, body and index. The tests then call the manager directly and read the result
// off the player, the UIManager, the task text or a follower. Tests that need a panel, button or
// target object create it themselves.
class InstanceManagerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    // Stored before the scene exists, because the manager reads its index while starting up; the
    // first test expects this 3 back.
    engine::PreferenceStore::OpenInMemory().SetInt("Character", 3);
    {
      // The scope closes before the frame below runs, so gm->Player, TaskText and TimelineCanvas
      // are already set when the objects see their first frame.
      engine::World::BuildScope scope(world);
      auto* gm = Create("GameManager").AddComponent<game::GameManager>();
      player = &Create("Player");
      gm->Player = player->AddComponent<engine::Animator>();
      body = player->AddComponent<engine::Rigidbody>();
      ui = Create("HUD").AddComponent<game::UIManager>();
      scene = Create("InstanceManager").AddComponent<InstanceManager>();
      scene->TaskText = Create("Task").AddComponent<engine::Text>();
      scene->TimelineCanvas = &Create("Timeline");
    }
    RunFrames(1);
  }

  engine::GameObject* player = nullptr;
  engine::Rigidbody* body = nullptr;
  game::UIManager* ui = nullptr;
  InstanceManager* scene = nullptr;
};

TEST_F(InstanceManagerTest, FirstFrameTakesThePlayerAndTheHumanIndex) {
  EXPECT_EQ(InstanceManager::Instance(), scene);
  EXPECT_EQ(scene->GetPlayer(), player);
  // No test assigns Player_RB; the manager has to take it from the player object itself.
  EXPECT_EQ(scene->Player_RB.Get(), body);
  EXPECT_EQ(scene->currretHumanIndex, 3);
}

TEST_F(InstanceManagerTest, TaskTextIsTypedInOverASecond) {
  scene->TaskText->text = "Old task";
  // Switched off first, so the check after ChangeTask shows that the call turns the text on at
  // once, with no frame in between.
  scene->TaskText->gameObject().SetActive(false);
  scene->ChangeTask("Feed the lions");
  EXPECT_TRUE(scene->TaskText->gameObject().ActiveSelf());
  RunSeconds(0.5f);
  const std::string half = scene->TaskText->text;
  EXPECT_FALSE(half.empty());
  EXPECT_LT(half.size(), std::string("Feed the lions").size());
  // rfind with position 0 is a starts-with test. The half-typed text must be a non-empty, shorter
  // beginning of the 14-character task, which also proves that the old text was cleared.
  EXPECT_EQ(std::string("Feed the lions").rfind(half, 0), 0u);
  // Brings the total to 1.1 s, just past the one second of typing.
  RunSeconds(0.6f);
  EXPECT_EQ(scene->TaskText->text, "Feed the lions");
}

TEST_F(InstanceManagerTest, PlayerLooksAtAPointKeepingOnlyItsYaw) {
  auto& target = Create("Sign");
  // The sign lies along -x from the player, a yaw of -90 that reads back as 270. Its height of 3
  // would tilt a plain look-at, so the zero pitch below shows that the height is ignored.
  target.transform().SetPosition({-5, 3, 0});
  scene->PlayerLookAt(target.transform());
  const engine::Vector3 euler = player->transform().EulerAngles();
  EXPECT_NEAR(euler.y, 270, 1e-2f);
  EXPECT_NEAR(euler.x, 0, 1e-3f);
  EXPECT_NEAR(euler.z, 0, 1e-3f);
}

TEST_F(InstanceManagerTest, PauseShowsThePanelAndHidesTheTimeline) {
  auto& pause = Create("Pause");
  pause.SetActive(false);
  ui->PausePanel = &pause;
  scene->Pause();
  EXPECT_TRUE(pause.ActiveSelf());
  EXPECT_FALSE(scene->TimelineCanvas->ActiveSelf());
  // Resume is called on the UIManager, not on the scene, so the UI side must also bring back the
  // timeline canvas that Pause hid.
  ui->Resume();
  EXPECT_TRUE(scene->TimelineCanvas->ActiveSelf());
}

TEST_F(InstanceManagerTest, LastLevelSwapsNextForRandom) {
  ui->NextLevelBtn = Create("Next").AddComponent<engine::Button>();
  ui->RandomLevelBtn = Create("Random").AddComponent<engine::Button>();
  // Random starts hidden and Next starts shown, so both expectations need LastLevel to change
  // something.
  ui->RandomLevelBtn->gameObject().SetActive(false);
  scene->LastLevel();
  EXPECT_FALSE(ui->NextLevelBtn->gameObject().ActiveSelf());
  EXPECT_TRUE(ui->RandomLevelBtn->gameObject().ActiveSelf());
}

TEST_F(InstanceManagerTest, PlayerStateOperations) {
  scene->PlayerKinematicState(true);
  EXPECT_TRUE(body->IsKinematic());
  scene->ChangePlayerTag("Hidden");
  EXPECT_EQ(player->Tag(), "Hidden");
  scene->ControlsState(true);
  EXPECT_TRUE(ui->isFocus);
}

TEST_F(InstanceManagerTest, RevertToHumanPlacesThePlayerWhenGivenAPosition) {
  engine::LogCapture log;
  auto& spot = Create("Spot");
  spot.transform().SetPosition({7, 0, 1});
  // Null is a valid argument: the player is not placed and nothing containing "got" is logged.
  scene->RevertToHuman(nullptr);
  EXPECT_FALSE(log.Contains("got"));
  scene->RevertToHuman(&spot);
  EXPECT_EQ(log.Count("got"), 1);
  EXPECT_NEAR(player->transform().Position().x, 7, 1e-4f);
}

}  // namespace

namespace {

TEST_F(InstanceManagerTest, AFollowerIsSentAfterThePlayerOrJustToldWhoItIs) {
  auto* guide = Create("Guide").AddComponent<engine::FollowerAgent>();
  scene->AssignPlayerReference(*guide);
  EXPECT_EQ(guide->Player.Get(), &player->transform());
  // Checked before AI_FollowPlayer, which sets the target as well; assigning the reference alone
  // must not start the chase.
  EXPECT_EQ(guide->Target(), nullptr);
  scene->AI_FollowPlayer(*guide);
  EXPECT_EQ(guide->Target(), &player->transform());
}

}  // namespace
