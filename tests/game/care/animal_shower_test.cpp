// The shower close-up driven through its touch points: the overall value
// lags behind the points, a step ends at the contact that lifts it past 99,
// and when every point is full but the average is still short the next
// contact ends the step instead of leaving the player stuck.
#include "game/care/animal_shower_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/care/drag_interactions.h"
#include "support/game_fixture.h"

namespace {

using game::AnimalShowerManager;

class ShowerTest : public testing_support::GameTest {
 protected:
  AnimalShowerManager& Build(int points, float rate) {
    engine::GameObject& holder = Create("Shower");
    holder.SetActive(false);
    shower = holder.AddComponent<AnimalShowerManager>();
    shower->EnclosureTitle = "LION";
    shower->ShowerIncrementRate = rate;
    shower->BubblesIncrementrate = rate;
    for (int i = 0; i < points; ++i) {
      shower->TriggerPoints.emplace_back(&Create("Point" + std::to_string(i)));
      shower->Bubbles.emplace_back(Create("Foam" + std::to_string(i)).AddComponent<engine::ParticleSystem>());
      shower->WaterTrickle.emplace_back(Create("Trickle" + std::to_string(i)).AddComponent<engine::ParticleSystem>());
      shower->TriggerSliders.emplace_back(Create("Slider" + std::to_string(i)).AddComponent<engine::Slider>());
    }
    for (int i = 0; i < 4; ++i)
      shower->WaterHoseParticle.emplace_back(Create("Hose" + std::to_string(i)).AddComponent<engine::ParticleSystem>());
    engine::GameObject& tool = Create("ShowerAndSponge");
    tool.AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    tool.AddComponent<game::DragObject>();
    shower->ShowerAndSponge = &tool;
    shower->SFX_Audio = Create("Sfx").AddComponent<engine::AudioSource>();
    for (int i = 0; i < 4; ++i) shower->SFX_Clips.push_back(std::make_shared<engine::AudioClip>());
    shower->InstructionBox = &Create("Box");
    shower->InstructionText = Create("BoxText").AddComponent<engine::Text>();
    shower->ShowerBar = Create("ShowerBar").AddComponent<engine::Slider>();
    shower->BubbleBar = Create("BubbleBar").AddComponent<engine::Slider>();
    shower->Continue = Create("Continue").AddComponent<engine::Button>();
    shower->OnShowerActivityComplete.AddListener([this] { ++completed; });
    holder.SetActive(true);
    RunFrames(1);
    shower->Initialize();
    return *shower;
  }
  void Next() { ASSERT_TRUE(shower->Continue->Click()) << "Continue cannot be pressed"; }
  std::string Said() const { return shower->InstructionText->text; }

  AnimalShowerManager* shower = nullptr;
  int completed = 0;
};

TEST_F(ShowerTest, OneContactOnThreePointsGivesAQuarterOfThePointsValue) {
  Build(3, 8);
  EXPECT_EQ(Said(), "LION IS READY FOR A BATH");
  Next();
  EXPECT_EQ(shower->Step(), 1);
  EXPECT_EQ(Said(), "SPRAY SOME WATER FIRST");
  shower->UseItem(1);
  EXPECT_FLOAT_EQ(shower->OverallWater(), 8.0f / 4);
}

// Three points at 50 a contact: the last point fills while the lagging
// average is at 77.8, not above 96, so that contact ends nothing (94.4); the
// next contact, on a full point, finishes the step instead of a soft lock.
TEST_F(ShowerTest, AllPointsFullButTheAverageShortEndTheStepOnTheNextContact) {
  Build(3, 50);
  Next();
  for (int round = 0; round < 2; ++round)
    for (int p = 0; p < 3; ++p) shower->UseItem(p);
  ASSERT_TRUE(shower->IsShowering()) << "the filling contact did not end the step";
  float expected = 0;  // each contact: (previous + every point) / 4
  for (float sum : {50.0f, 100.0f, 150.0f, 200.0f, 250.0f, 300.0f}) expected = (expected + sum) / 4;
  EXPECT_NEAR(shower->OverallWater(), expected, 1e-3f);
  EXPECT_LE(expected, 96);
  EXPECT_TRUE(shower->Continue->gameObject().ActiveSelf() == false);
  shower->UseItem(0);  // a full point: the mend ends the step
  EXPECT_EQ(Said(), "YAYY! SHOWERING COMPLETE");
  EXPECT_TRUE(shower->Continue->gameObject().ActiveSelf());
  EXPECT_FALSE(shower->IsShowering()) << "the sponge comes next";
}

// With 1 a contact the average has long passed 96 when the last point fills,
// so the filling contact itself ends the step.
TEST_F(ShowerTest, SmallIncrementsEndTheStepAtTheFillingContact) {
  Build(3, 1);
  Next();
  int contacts = 0;
  while (shower->IsShowering() && contacts < 1000) shower->UseItem(contacts++ % 3);
  EXPECT_EQ(Said(), "YAYY! SHOWERING COMPLETE");
  EXPECT_LE(contacts, 300) << "no contact on a full point was needed";
}

TEST_F(ShowerTest, TheWholeBathRunsItsThreeStepsAndCompletesOnce) {
  Build(2, 5);
  Next();
  for (int i = 0; i < 200 && shower->IsShowering(); ++i) shower->UseItem(i % 2);
  EXPECT_EQ(Said(), "YAYY! SHOWERING COMPLETE");
  Next();
  EXPECT_EQ(Said(), "SCRUBBING TIME");
  for (int i = 0; i < 200 && !shower->IsShowering(); ++i) shower->UseItem(i % 2);
  EXPECT_EQ(Said(), "SCRUBBING COMPLETE");
  Next();
  EXPECT_EQ(Said(), "WASH OFF THE BUBBLES");
  for (int i = 0; i < 200 && shower->Continue->gameObject().ActiveSelf() == false; ++i) shower->UseItem(i % 2);
  EXPECT_EQ(Said(), "LION ALL CLEAN");
  Next();
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(shower->InstructionBox->ActiveSelf());
}

TEST_F(ShowerTest, ScrubbingAFullPointStopsItsTrickleAndDecreaseAudioLeavesTheVolume) {
  Build(2, 60);
  Next();
  shower->UseItem(0);
  EXPECT_GT(shower->WaterTrickle[0]->emission.rateOverTime, 0);
  for (int i = 0; i < 20 && shower->IsShowering(); ++i) shower->UseItem(i % 2);
  Next();  // scrubbing
  engine::AudioSource& voice = *Create("Voice").AddComponent<engine::AudioSource>();
  voice.SetVolume(0.7f);
  shower->DecreaseAudio(voice);
  RunFrames(2);
  EXPECT_FLOAT_EQ(voice.Volume(), 0.7f);
  shower->WaterTrickle[1]->emission.rateOverTime = 3;
  shower->UseItem(1);
  shower->UseItem(1);  // full now
  shower->UseItem(1);  // and this contact finds it full
  EXPECT_EQ(shower->WaterTrickle[1]->emission.rateOverTime, 0);
}

TEST_F(ShowerTest, ListsOfUnequalLengthAreRefusedAsSceneData) {
  world.Scenes().Register("Bath", [](engine::Scene& scene) {
    auto* bath = scene.CreateGameObject("LionShower").AddComponent<AnimalShowerManager>();
    bath->TriggerPoints.emplace_back(&scene.CreateGameObject("P0"));
    bath->TriggerPoints.emplace_back(&scene.CreateGameObject("P1"));
  });
  engine::LogCapture log;
  world.Scenes().LoadScene("Bath");
  RunFrames(1);
  EXPECT_TRUE(log.Contains("AnimalShowerManager 'LionShower' has 0 foam particle systems for 2"));
  EXPECT_TRUE(log.Contains("has 0 tool particle systems for at least 3"));
}

}  // namespace
