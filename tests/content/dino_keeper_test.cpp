// The dinosaur park's patrolling keeper, scripted as a player would meet
// him: walking up behind him he first looks around (far hearing radius),
// then detects the player (close radius), chases and catches; the catch
// shows one cut-scene and walks the player back to the visitor centre, and
// the keeper goes back to his patrol.
#include <gtest/gtest.h>

#include "content/scene_registry.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ai/ai_controller.h"
#include "support/game_fixture.h"

namespace {

using engine::Vector3;

class DinoKeeperTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    content::RegisterScenes(world.Scenes());
    prefs.SetInt("FirstPlay", 1);
    ASSERT_TRUE(world.Scenes().LoadScene("Gameplay1"));
    ASSERT_TRUE(RunUntil(240, [&] { return log.Contains("zoo 'Jurrasic' started"); }));
    engine::GameObject* found = world.Find("DinoKeeper");
    ASSERT_NE(found, nullptr);
    ai = found->GetComponent<game::AIController>();
    player = &world.Find("Keeper")->transform();
    ASSERT_NE(ai, nullptr);
  }
  // Puts the player `metres` behind the patrolling keeper.
  void Behind(float metres) {
    Vector3 back = ai->transform().Position() - ai->transform().Forward() * metres;
    player->SetPosition(back);
    RunFrames(2);
  }
  std::string State() const { return ai->CurrentState ? ai->CurrentState->name : ""; }

  engine::LogCapture log;
  game::AIController* ai = nullptr;
  engine::Transform* player = nullptr;
};

TEST_F(DinoKeeperTest, WalkingUpBehindHimIsHeardThenChasedAndCaughtWithOneCutScene) {
  EXPECT_EQ(world.Scenes().GetSceneByName("Gameplay1")->DataErrorCount(), 0);
  ASSERT_TRUE(RunUntil(600, [&] { return ai->Init && !ai->Stay && ai->CurrentWaypoint == 1; }))
      << "he sets off along his route";
  RunSeconds(1);
  Behind(11);
  EXPECT_FALSE(ai->LookingAround);
  Behind(6.5f);
  EXPECT_TRUE(ai->LookingAround) << "inside the far hearing radius";
  EXPECT_TRUE(log.Contains("AIController 'DinoKeeper': looking around"));
  EXPECT_EQ(State(), "Patrol");
  Behind(3);
  EXPECT_TRUE(log.Contains("AIController 'DinoKeeper': detected the player behind"));
  EXPECT_TRUE(log.Contains("AIController 'DinoKeeper': Patrol -> Chase"));
  ASSERT_TRUE(RunUntil(180, [&] { return log.Contains("caught the player"); })) << "the chase ends in a catch";
  RunFrames(10);
  EXPECT_EQ(log.Count("caught the player"), 1) << "one catch, one cut-scene";
  engine::GameObject* notice = world.Find("DinoKeeperCaughtPanel");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->ActiveInHierarchy()) << "the cut-scene shows";
  EXPECT_LT(engine::Distance(player->Position(), {4, 0, -10}), 1.5f) << "walked back to the visitor centre";
  ASSERT_TRUE(RunUntil(60, [&] { return State() == "Patrol"; })) << "and he patrols again";
  RunSeconds(3.5f);
  EXPECT_FALSE(notice->ActiveInHierarchy()) << "the cut-scene ends";
}

}  // namespace
