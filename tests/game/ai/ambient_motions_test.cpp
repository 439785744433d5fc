// Background motions: a prop turns its back axis to the player (and waits
// for one); a random idle round skips an animator that is still busy; a
// random numbered animation picks one of "0".."7"; bad data is reported.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ai/ambient_motions.h"
#include "support/game_fixture.h"

namespace {

using engine::Vector3;

std::shared_ptr<engine::AnimatorController> Idles() {
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const char* name : {"Idle", "Wave", "Stretch", "0", "1", "2", "3", "4", "5", "6", "7"})
    controller->states.push_back({.name = name, .length = 1, .loop = true});
  return controller;
}

class AmbientTest : public testing_support::GameTest {
 protected:
  void Load(const std::function<void(engine::Scene&)>& build) {
    world.Scenes().Register("Ambient", build);
    ASSERT_TRUE(world.Scenes().LoadScene("Ambient"));
    RunFrames(1);  // the load itself
  }
  engine::Animator& MakeAnimated(engine::Scene& scene, const std::string& name) {
    auto* animator = scene.CreateGameObject(name).AddComponent<engine::Animator>();
    animator->SetController(Idles());
    return *animator;
  }
};

TEST_F(AmbientTest, APropWithoutVerticalRotationTurnsItsBackToThePlayer) {
  Load([](engine::Scene& scene) {
    scene.CreateGameObject("Sign").AddComponent<game::LookAtPlayer>();
    scene.CreateGameObject("Watcher").transform().SetPosition({5, 0, 0});
  });
  auto* sign = world.FindObjectOfType<game::LookAtPlayer>();
  RunFrames(3);  // no player: nothing turns, nothing breaks
  EXPECT_NEAR(sign->transform().EulerAngles().y, 0, 1e-3f);
  sign->Player = world.Find("Watcher");
  RunFrames(1);
  Vector3 back = -sign->transform().Forward();
  EXPECT_NEAR(back.x, 1, 1e-3f) << "its back axis points at the player";
  EXPECT_NEAR(sign->transform().EulerAngles().x, 0, 1e-3f);
}

TEST_F(AmbientTest, ARoundOfIdlesSkipsTheAnimatorStillBusy) {
  engine::LogCapture log;
  Load([this](engine::Scene& scene) {
    auto& group = *scene.CreateGameObject("Visitors").AddComponent<game::PlayRandomAnimation>();
    group.Animations = {"Wave", "Stretch"};
    for (const char* name : {"A", "B", "C"}) group.Animators.emplace_back(&MakeAnimated(scene, name));
  });
  auto* group = world.FindObjectOfType<game::PlayRandomAnimation>();
  ASSERT_EQ(group->IsBusy.size(), 3u);
  group->IsBusy[1] = true;  // B is mid-idle when the first round comes
  RunSeconds(2.9f);         // all plays of the first round, before the next round
  EXPECT_EQ(log.Count("Playing anim "), 2);
  EXPECT_EQ(world.Find("B")->GetComponent<engine::Animator>()->GetCurrentStateName(), "Idle");
}

TEST_F(AmbientTest, ARandomAnimationPlaysOneOfTheNumberedStates) {
  Load([this](engine::Scene& scene) {
    MakeAnimated(scene, "Dancer").gameObject().AddComponent<game::RandomAnimation>();
  });
  RunFrames(20);
  const std::string& state = world.Find("Dancer")->GetComponent<engine::Animator>()->GetCurrentStateName();
  ASSERT_EQ(state.size(), 1u);
  EXPECT_TRUE(state[0] >= '0' && state[0] <= '7') << state;
}

TEST_F(AmbientTest, IdlesWithNothingToPlayAreReported) {
  engine::LogCapture log;
  Load([](engine::Scene& scene) { scene.CreateGameObject("Empty").AddComponent<game::PlayRandomAnimation>(); });
  EXPECT_TRUE(log.Contains("PlayRandomAnimation 'Empty' has no Animations"));
  EXPECT_TRUE(log.Contains("PlayRandomAnimation 'Empty' has no Animators"));
}

}  // namespace
