// The ordinary zoo's story played as a player would, from a fresh store: the
// intro cut-scene is skipped, the guide walks up to the keeper and the reach
// volume starts the welcome, typed one letter a frame and advanced with NEXT;
// DIRECTIONS points the path line at the lion enclosure; adopting plays the
// crate's delivery, which the skip panel pauses and skips to 0.1 s before its
// end; a second visit in the middle of a guide step resumes it.
#include <gtest/gtest.h>

#include "content/scene_registry.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nav/follower_agent.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/player/path_manager.h"
#include "game/scripting/dialogue_manager.h"
#include "game/scripting/timeline_events.h"
#include "game/scripting/timeline_manager.h"
#include "game/scripting/ui_manager.h"
#include "game/zoo/game_progress_manager.h"
#include "support/game_fixture.h"

namespace {

class StoryPlaythroughTest : public testing_support::GameTest {
 protected:
  void SetUp() override { content::RegisterScenes(world.Scenes()); }
  void Visit() {
    ASSERT_TRUE(world.Scenes().LoadScene("Gameplay"));
    ASSERT_TRUE(RunUntil(240, [&] { return log.Contains("zoo 'Simple' started"); }));
    zoo = world.FindObjectOfType<game::GameProgressManager>();
    timelines = game::TimelineManager::Instance();
    dialogue = game::DialogueManager::Instance();
    keeper = world.Find("Keeper");
    ASSERT_TRUE(zoo && timelines && dialogue && keeper);
  }
  bool Press(const char* name) {
    engine::GameObject* found = world.Find(name);
    auto* button = found ? found->GetComponent<engine::Button>() : nullptr;
    return button && button->Click();
  }
  // Skips the playing cut-scene through its panel; returns the time it landed on.
  double Skip() {
    EXPECT_TRUE(Press("SkipPanelButton"));
    EXPECT_EQ(timelines->playableDirector->State(), engine::PlayState::Paused);
    const double paused = timelines->playableDirector->Time();
    RunFrames(10);
    EXPECT_DOUBLE_EQ(timelines->playableDirector->Time(), paused) << "paused while the panel asks";
    EXPECT_TRUE(Press("SkipButton"));
    EXPECT_EQ(timelines->playableDirector->State(), engine::PlayState::Playing);
    return timelines->playableDirector->Time();
  }
  game::AnimalEnlosureObjects& Lion() const { return *zoo->AnimalEnlosureObjects[0]; }
  const std::string& Typed() const { return dialogue->dialogueText->text; }

  engine::LogCapture log;
  game::GameProgressManager* zoo = nullptr;
  game::TimelineManager* timelines = nullptr;
  game::DialogueManager* dialogue = nullptr;
  engine::GameObject* keeper = nullptr;
};

TEST_F(StoryPlaythroughTest, TheGuideWelcomesTheKeeperAfterTheIntro) {
  Visit();
  ASSERT_TRUE(RunUntil(120, [&] { return timelines->IsTimelinePlaying; })) << "the intro plays at the first visit";
  EXPECT_EQ(prefs.GetInt("GuideIntroIsActive"), 1);
  EXPECT_NEAR(Skip(), 6 - 0.1, 1e-9);
  ASSERT_TRUE(RunUntil(12, [&] { return !timelines->IsTimelinePlaying; }));
  EXPECT_EQ(prefs.GetInt("GuideIntroComplete"), 1);
  EXPECT_EQ(prefs.GetInt("GuideWelcomeIsActive"), 1) << "the welcome follows the intro";

  // The guide walks up; the keeper waits for it.
  auto* guide = world.Find("Guide");
  ASSERT_NE(guide, nullptr);
  const float before = engine::Distance(guide->transform().Position(), keeper->transform().Position());
  ASSERT_TRUE(RunUntil(60 * 15, [&] { return log.Contains("NPC dialogur Trigger Deavtivated"); }))
      << "the guide never reached the keeper";
  EXPECT_LT(engine::Distance(guide->transform().Position(), keeper->transform().Position()), before);
  ASSERT_TRUE(dialogue->isDialoging);
  EXPECT_EQ(dialogue->nameText->text, "Gaby the Guide");

  // Typed one letter a frame; NEXT moves on.
  const std::string first = "Welcome to your zoo, keeper!";
  EXPECT_EQ(Typed().size(), 1u);
  RunFrames(5);
  EXPECT_EQ(Typed(), first.substr(0, 6));
  EXPECT_TRUE(Press("NextButton"));
  EXPECT_EQ(Typed(), "I");
  EXPECT_TRUE(Press("NextButton"));
  RunFrames(60);
  EXPECT_EQ(Typed(), "Buy the lion enclosure first: follow the path.");
  EXPECT_TRUE(Press("NextButton"));
  EXPECT_FALSE(dialogue->isDialoging);
  EXPECT_EQ(prefs.GetInt("GuideWelcomeComplete"), 1);
  EXPECT_FALSE(game::UIManager::Instance()->isFocus) << "control is back";

  // DIRECTIONS points the path line at where the lion enclosure is bought.
  ASSERT_TRUE(Press("DirectionsButton"));
  game::PathManager* paths = game::PathManager::Instance();
  ASSERT_TRUE(paths->ManualTarget);
  engine::GameObject& purchase = Lion().transform().Find("PurchasePoint")->gameObject();
  EXPECT_EQ(paths->ManualTarget.Get(), &purchase);
  RunFrames(2);
  ASSERT_GE(paths->corners.size(), 2u) << "a path line is drawn";
  EXPECT_LT(engine::Distance(paths->corners.back(), purchase.transform().Position()), 1.5f)
      << "and it ends at the enclosure's purchase point";
}

TEST_F(StoryPlaythroughTest, TheCratesDeliveryPlaysIsSkippedAndHandsOverToTheTapGame) {
  prefs.SetInt("FirstPlay", 1);
  for (const char* done : {"GuideIntroComplete", "GuideWelcomeComplete", "GuideLionHomeComplete"})
    prefs.SetInt(done, 1);
  prefs.SetInt("Vezozur", 50);
  prefs.SetInt("LionEnclosureUnlocked", 1);
  Visit();
  game::AnimalDataManager& adoption = *Lion().AnimalsDataManager;
  adoption.Initialize();
  ASSERT_TRUE(adoption.Adopt[0]->Click());
  ASSERT_TRUE(timelines->IsTimelinePlaying) << "the delivery starts with the adoption";
  EXPECT_EQ(timelines->playableDirector.Get(), adoption.AdoptionTimeline->playableDirector.Get());
  EXPECT_FALSE(adoption.TapBoxButton->gameObject().ActiveInHierarchy()) << "no tapping before the crate lands";
  RunSeconds(1);
  auto* subtitle = world.Find("Subtitles");
  ASSERT_NE(subtitle, nullptr);
  EXPECT_EQ(subtitle->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text,
            "Your new animal has arrived! Tap the crate to open it.");
  EXPECT_NEAR(Skip(), 4 - 0.1, 1e-9);
  ASSERT_TRUE(RunUntil(12, [&] { return !timelines->IsTimelinePlaying; }));
  EXPECT_TRUE(adoption.TapBoxButton->gameObject().ActiveInHierarchy()) << "the tap game follows the delivery";
  EXPECT_TRUE(log.Contains("Skipped_Timeline")) << "the skip is reported to analytics";
}

TEST_F(StoryPlaythroughTest, ASecondVisitInTheMiddleOfAGuideStepResumesIt) {
  prefs.SetInt("FirstPlay", 1);
  prefs.SetInt("GuideIntroComplete", 1);
  prefs.SetInt("GuideWelcomeIsActive", 1);  // the last visit ended while the guide walked over
  Visit();
  ASSERT_TRUE(RunUntil(120, [&] { return log.Contains("GuideWelcome is Active"); }));
  auto* guide = world.Find("Guide")->GetComponent<engine::FollowerAgent>();
  EXPECT_EQ(guide->Target(), &keeper->transform()) << "the guide walks over again";
  EXPECT_FALSE(timelines->IsTimelinePlaying) << "the intro, complete, does not play again";
  ASSERT_TRUE(RunUntil(60 * 15, [&] { return dialogue->isDialoging; }));
}

}  // namespace
