// Cut-scenes: playing one hands the controls to it, the skip panel pauses it,
// cancelling resumes, confirming jumps to 0.1 s before the end, and the end
// gives everything back, with stored form indexes that may be out of range.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/button.h"
#include "game/session/game_manager.h"
#include "game/core/pref_components.h"
#include "game/player/hoverboards.h"
#include "game/zoo/game_progress_manager.h"
#include "game/scripting/timeline_events.h"
#include "game/scripting/timeline_handler.h"
#include "game/scripting/timeline_manager.h"
#include "game/scripting/ui_manager.h"
#include "support/game_fixture.h"

namespace {

using game::TimelineManager;

// Plays a three-second cut-scene through its launcher and checks what the TimelineManager takes
// from the player and gives back. SetUp wires a player with two bodies, the skip buttons and
// panel, and a cut-scene object that starts switched off; one frame then initializes the managers.
// Controller Play switches cut-scene mode on, the buttons pause, resume or jump the director, and
// its end switches its object off and restores the player and the controls. Stored preferences are
// set by the tests before they press Play.
class TimelineManagerTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    {
      engine::World::BuildScope scope(world);
      gm = Create("GameManager").AddComponent<game::GameManager>();
      auto& player = Create("Player");
      gm->Player = player.AddComponent<engine::Animator>();
      handler = player.AddComponent<game::TimelineHandler>();
      bodies = player.AddComponent<game::CharacterPrefCheck>();
      // Female is index 0 and Male index 1, so those are the valid form indexes.
      for (const char* name : {"Female", "Male"}) bodies->Characters.emplace_back(&Create(name, &player.transform()));
      ui = Create("UI").AddComponent<game::UIManager>();
      manager = Create("TimelineManager").AddComponent<TimelineManager>();
      manager->SkipPanelButton = Create("SkipPanelButton").AddComponent<engine::Button>();
      manager->SkipButton = Create("SkipButton").AddComponent<engine::Button>();
      manager->CancelSkipButton = Create("CancelSkip").AddComponent<engine::Button>();
      manager->SkipPanel = &Create("SkipPanel");
      manager->SkipPanel->SetActive(false);
      auto& cutscene = Create("Delivery");
      events = cutscene.AddComponent<game::TimelineEvents>();
      events->SkipAble = true;
      director = cutscene.AddComponent<engine::PlayableDirector>();
      // Reaching the end switches the cut-scene object off, which the skip test reads as the sign
      // that it is over.
      director->deactivateOnEnd = true;
      auto asset = std::make_shared<engine::TimelineAsset>();
      // Three seconds are 180 frames, so the tests that run 200 frames are past the end.
      asset->fixedDuration = 3;
      director->playableAsset = asset;
      controller = Create("Launcher").AddComponent<game::TimelineController>();
      controller->playableDirector = director;
      cutscene.SetActive(false);
      // Counts the end announcements, so a test can tell one from none or a repeat.
      events->OnTimelineEnd.AddListener([this] { ++ends; });
    }
    RunFrames(1);  // the GameManager runs the managers' Init
  }
  // The object holding the Animator is the whole player; the two bodies are its children.
  engine::GameObject& PlayerObject() const { return gm->Player->gameObject(); }

  game::GameManager* gm = nullptr;
  game::TimelineHandler* handler = nullptr;
  game::CharacterPrefCheck* bodies = nullptr;
  game::UIManager* ui = nullptr;
  TimelineManager* manager = nullptr;
  game::TimelineEvents* events = nullptr;
  engine::PlayableDirector* director = nullptr;
  game::TimelineController* controller = nullptr;
  int ends = 0;
};

TEST_F(TimelineManagerTest, SkipPausesCancelResumesConfirmJumpsNearTheEnd) {
  controller->Play();
  EXPECT_TRUE(manager->IsTimelinePlaying);
  EXPECT_TRUE(ui->isFocus);
  EXPECT_FALSE(PlayerObject().ActiveSelf()) << "UsePlayer false hides the whole player";
  ASSERT_TRUE(manager->SkipPanelButton->gameObject().ActiveSelf());
  RunFrames(30);
  manager->SkipPanelButton->Click();
  EXPECT_TRUE(manager->SkipPanel->ActiveSelf());
  EXPECT_EQ(director->State(), engine::PlayState::Paused);
  // Taken while paused and compared after 20 more frames. No frame runs between resuming and the
  // comparison, so the times must match exactly.
  const double at = director->Time();
  RunFrames(20);
  manager->CancelSkipButton->Click();
  EXPECT_DOUBLE_EQ(director->Time(), at);
  EXPECT_EQ(director->State(), engine::PlayState::Playing);
  manager->SkipPanelButton->Click();
  manager->SkipButton->Click();
  // The length of 3 minus 0.1. Confirming also closes the panel and sets the paused director
  // playing again.
  EXPECT_NEAR(director->Time(), 2.9, 1e-9);
  EXPECT_FALSE(manager->SkipPanel->ActiveSelf());
  EXPECT_EQ(director->State(), engine::PlayState::Playing);
  // Five frames add about 0.083 s and reach 2.983, still short of 3; the three after them pass the
  // end.
  RunFrames(5);
  EXPECT_TRUE(director->IsPlaying()) << "the last 0.1 s still plays";
  RunFrames(3);
  EXPECT_FALSE(director->gameObject().ActiveSelf());
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(PlayerObject().ActiveSelf());
  EXPECT_FALSE(manager->IsTimelinePlaying);
  EXPECT_FALSE(ui->isFocus);
  EXPECT_FALSE(manager->SkipPanelButton->gameObject().ActiveSelf());
}

TEST_F(TimelineManagerTest, SkippingAVeryShortTimelineLandsOnItsStart) {
  // 0.05 - 0.1 would be negative, so the result is held at 0.
  EXPECT_DOUBLE_EQ(TimelineManager::SkipTime(0.05), 0);
  EXPECT_DOUBLE_EQ(TimelineManager::SkipTime(3), 2.9);
  director->playableAsset->fixedDuration = 0.05;
  controller->Play();
  manager->SkipPanelOn();
  manager->SkipCutscene();
  EXPECT_GE(director->Time(), 0);
}

TEST_F(TimelineManagerTest, AStoredIndexOutOfRangeDoesNotCrash) {
  // Neither 7 nor -3 is a valid index into the two bodies. The cut-scene must still finish and
  // leave the first body shown.
  prefs.SetInt("CurrentHuman", 7);
  prefs.SetInt("Character", -3);
  events->ActivePlayer = false;
  controller->Play();
  RunFrames(200);
  EXPECT_FALSE(manager->IsTimelinePlaying);
  EXPECT_TRUE(bodies->Characters[0]->ActiveSelf());
}

TEST_F(TimelineManagerTest, AfterATimelineTheHoverboardFourControllerReturns) {
  auto hovering = std::make_shared<engine::AnimatorController>();
  auto hovering1 = std::make_shared<engine::AnimatorController>();
  // Two separate controllers, so comparing pointers tells which one was chosen; with hovering on
  // and board index 4 it has to be Hovering1.
  handler->Hovering = hovering;
  handler->Hovering1 = hovering1;
  prefs.SetInt("Hovering", 1);
  prefs.SetInt("hoverboardIndex", 4);
  controller->Play();
  // The controller is detached for the length of the cut-scene and put back after its end.
  EXPECT_EQ(gm->Player->Controller(), nullptr) << "the timeline drives the model directly";
  RunFrames(200);
  EXPECT_EQ(gm->Player->Controller(), hovering1.get());
}

}  // namespace

namespace {

TEST_F(TimelineManagerTest, TheBoardsControllerIsTheOneACutSceneGivesBack) {
  auto* boards = Create("Boards").AddComponent<game::HoverBoardsHandler>();
  boards->GM = gm;
  for (int i = 0; i < 2; ++i) boards->HoverboardPlayerControllers.push_back(std::make_shared<engine::AnimatorController>());
  boards->Set_Anim(1);
  // Set_Anim stores the chosen board's controller in the handler on the player, which is where the
  // end of a cut-scene takes it from.
  EXPECT_EQ(handler->AnimatorController, boards->HoverboardPlayerControllers[1]);
}

TEST_F(TimelineManagerTest, ResettingThePlayerLeavesCutSceneMode) {
  auto* zoo = Create("Zoo").AddComponent<game::GameProgressManager>();
  controller->Play();
  ASSERT_TRUE(manager->IsTimelinePlaying);
  // Called in the middle of the cut-scene with no frame run afterwards, so ResetPlayer itself has
  // to undo the mode, the button, the hidden player and the focus.
  zoo->ResetPlayer();
  EXPECT_FALSE(manager->IsTimelinePlaying);
  EXPECT_FALSE(manager->SkipPanelButton->gameObject().ActiveSelf());
  EXPECT_TRUE(PlayerObject().ActiveSelf());
  EXPECT_FALSE(ui->isFocus);
}

}  // namespace

namespace {

// Scenes are taken apart with cut-scenes still playing (a quit, a scene load).
TEST_F(TimelineManagerTest, ACutSceneDestroyedWhilePlayingDoesNotAnnounceItsEnd) {
  controller->Play();
  // Destroyed at once rather than at the end of a frame, so the count can be read on the next
  // line.
  world.DestroyImmediate(director->gameObject());
  EXPECT_EQ(ends, 0) << "being destroyed is not the end of the cut-scene";
}

}  // namespace
