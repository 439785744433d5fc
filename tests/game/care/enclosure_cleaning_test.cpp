// Garbage coming back, the dirty alert, the tutorial gate and cleaning piece
// by piece with the shovel, as the store sees it.
#include <gtest/gtest.h>

#include "care_fixture.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/care/enclosure_cleaning.h"
#include "game/care/enclosure_garbage.h"
#include "game/scripting/tutorial.h"

namespace {

using game::keys::Compose;

// Plays the life of one enclosure's garbage: spots fill through timed routines, an alert comes at
// five pieces, and cleaning empties the spots until the session ends and the wait for new garbage
// begins. Build wires the component by hand but does not start it; a test first stores any saved
// state it needs and then makes the first call itself. Checks compare the spots, the widgets and
// the stored values, while event counters and captured log lines tell a single effect from a
// repeated one.
class EnclosureCleaningTest : public testing_support::CareTest {
 protected:
  // The number of spots decides what a test can reach: the alert needs five pieces, so four spots
  // stay below it. Initialize is left to the caller because saved garbage has to be in the store
  // before it runs.
  void Build(int spots) {
    // A fixed seed repeats the same random sequence on every run, so the spawn order does not vary
    // between runs.
    engine::Random::Seed(11);
    engine::World::BuildScope scope(world);
    engine::GameObject& station = Create("LionCleaningStation");
    cleaning = Create("Cleaning", &station.transform()).AddComponent<game::EnclosureCleaning>();
    cleaning->EnclosureTitle = "Lion";
    cleaning->GarbageGenerationTimeMin = 30;
    cleaning->GarbageGenerationTimeMax = 40;
    cleaning->pickUpActionTime = 1;
    for (int i = 0; i < spots; ++i) {
      engine::GameObject& spot = Create("Spot" + std::to_string(i), &station.transform());
      Create("SpotTrigger", &spot.transform()).SetActive(false);
      auto* garbage = spot.AddComponent<game::EnclosureGarbage>();
      // The number at the end of the id equals the spot's index in the list; Store relies on this
      // to write the key of a given spot.
      garbage->GarbageId = "LionGarbage" + std::to_string(i);
      // The prefab is a name plus a function that fills the new root, so the test needs no asset.
      garbage->GarbagePrefab = {"Dung", [](engine::GameObject& root) {
                                  root.world().CreateGameObject("DungMarker", &root.transform()).SetActive(false);
                                }};
      cleaning->Garbage.emplace_back(garbage);
    }
    cleaning->CleaningHud = &Inactive("CleaningHud");
    cleaning->ShovelPoo = &Inactive("ShovelPoo");
    cleaning->TrashCanShovel = &Inactive("TrashCanShovel");
    cleaning->TrashBinIK = &Inactive("TrashBinIK");
    cleaning->EnterTrigger = &Inactive("EnterTrigger");
    cleaning->ExitTrigger = &Create("ExitTrigger");
    cleaning->GarbageAlertPanel = &Inactive("GarbageAlertPanel");
    cleaning->GarbageAlertText = Create("AlertText").AddComponent<engine::Text>();
    cleaning->GarbageBar = Inactive("GarbageBar").AddComponent<engine::Slider>();
    cleaning->CleaningButton = Inactive("CleanButton").AddComponent<engine::Button>();
    cleaning->OnGarbageCleningStart.AddListener([this] { ++starts; });
    cleaning->OnGarbageCleaningExit.AddListener([this] { ++exits; });

    // The cleaning component is not handed this manager, yet StartCleaning is expected to reach
    // it. It holds a single tutorial, so both tutorial counters belong to the cleaning one.
    tutorials = Create("Tutorials").AddComponent<game::TutorialManger>();
    auto* tutorial = Create("CleaningTutorial").AddComponent<game::Tutorial>();
    tutorial->TutorialEnd_PlayerPos = &Create("Return").transform();
    tutorial->On_Tutorial_Start.AddListener([this] { ++tutorialStarts; });
    tutorial->On_Tutorial_Complete.AddListener([this] { ++tutorialEnds; });
    tutorials->Tutorials.emplace_back(tutorial);
  }
  engine::GameObject& Inactive(std::string name) {
    engine::GameObject& object = Create(std::move(name));
    object.SetActive(false);
    return object;
  }
  // Counts from the state of the spots and not from the stored amount, so tests can check the two
  // against each other.
  int Pieces() const {
    int count = 0;
    for (const auto& spot : cleaning->Garbage) count += spot->GetGarbageState() ? 1 : 0;
    return count;
  }
  // Searches the log text, not the panel text, and counts from the moment the fixture was
  // constructed, so the result is a running total.
  int Alerts() const { return alerts_.Count("dirty with"); }
  bool Active(const engine::Ref<engine::GameObject>& object) const { return object->ActiveSelf(); }
  void Store(int spot, int value) { prefs.SetInt("LionGarbage" + std::to_string(spot), value); }
  // Fills every spot and lets the last spawn step see the enclosure full.
  void FillAll() {
    ASSERT_TRUE(RunUntil(120, [&] { return Pieces() == static_cast<int>(cleaning->Garbage.size()); }));
    RunFrames(5);
  }
  // One button serves all spots, so each index has to be assigned before its click. No time passes
  // between clicks. The helper returns void because ASSERT_TRUE requires it.
  void CleanAll() {
    for (int i = 0; i < static_cast<int>(cleaning->Garbage.size()); ++i) {
      cleaning->AssignGarbageCleaningEvent(i);
      ASSERT_TRUE(cleaning->CleaningButton->Click());
    }
  }

  game::EnclosureCleaning* cleaning = nullptr;
  game::TutorialManger* tutorials = nullptr;
  int starts = 0, exits = 0, tutorialStarts = 0, tutorialEnds = 0;
  engine::LogCapture alerts_;
};

TEST_F(EnclosureCleaningTest, AFreshStartFillsEverySpotWithinAFewFramesAndAlertsOnce) {
  Build(8);
  cleaning->Initialize();
  EXPECT_TRUE(RunUntil(120, [&] { return Pieces() == 8; }));
  // The extra frames give a repeated alert or a ninth piece the chance to show up.
  RunFrames(30);
  EXPECT_EQ(Pieces(), 8);
  EXPECT_EQ(Alerts(), 1);
  EXPECT_TRUE(Active(cleaning->GarbageAlertPanel));
  EXPECT_TRUE(Active(cleaning->EnterTrigger));
  EXPECT_TRUE(Active(cleaning->CleaningHud));
  EXPECT_EQ(prefs.GetInt("Lion GarbageAmount"), 8);
  EXPECT_EQ(prefs.GetInt("LionCleaningAlert"), 1);
  EXPECT_EQ(cleaning->GarbageAlertText->text, "LionEnclosure is getting really dirty. Go and clean the enclosure.");
}

TEST_F(EnclosureCleaningTest, TheAlertComesAtTheFifthPieceOnly) {
  Build(8);
  cleaning->Initialize();
  // Pieces arrive one per spawn step; watch the count cross four and five.
  ASSERT_TRUE(RunUntil(120, [&] { return Pieces() >= 4; }));
  // Two pieces may land before the condition is checked again, and then a count of four is not
  // observed; the checks apply only if it is.
  if (Pieces() == 4) {
    EXPECT_EQ(Alerts(), 0);
    EXPECT_FALSE(Active(cleaning->EnterTrigger));
  }
  ASSERT_TRUE(RunUntil(120, [&] { return Pieces() >= 5; }));
  EXPECT_EQ(Alerts(), 1);
  // Pieces six to eight arrive here and must not add a second alert.
  ASSERT_TRUE(RunUntil(120, [&] { return Pieces() == 8; }));
  EXPECT_EQ(Alerts(), 1);
}

TEST_F(EnclosureCleaningTest, FourSpotsNeverRaiseTheAlert) {
  Build(4);
  cleaning->Initialize();
  ASSERT_TRUE(RunUntil(120, [&] { return Pieces() == 4; }));
  RunFrames(10);
  EXPECT_EQ(Alerts(), 0);
  EXPECT_FALSE(Active(cleaning->EnterTrigger));
  EXPECT_FALSE(Active(cleaning->GarbageAlertPanel));
}

TEST_F(EnclosureCleaningTest, OneSavedPieceBringsGarbageBackOnEverySpot) {
  Build(8);
  // One spot of eight is stored as dirty, along with an amount of 1. Restoring fills all eight
  // spots but leaves the count at the stored 1, so the two numbers differ on purpose.
  Store(5, 1);
  prefs.SetInt("Lion GarbageAmount", 1);
  cleaning->RestorePreviousGarbage();
  EXPECT_EQ(Pieces(), 8);
  for (const auto& spot : cleaning->Garbage) EXPECT_NE(spot->Instance(), nullptr);
  EXPECT_EQ(cleaning->GarbageCount(), 1) << "the count is read back from the store";
  EXPECT_FALSE(Active(cleaning->CleaningHud));
}

TEST_F(EnclosureCleaningTest, TheFirstCleaningRunsTheTutorialAndTheSecondCallBegins) {
  Build(5);
  cleaning->Initialize();
  FillAll();
  // The first call only starts the tutorial and stores its key at once. The second call finds that
  // key and begins the cleaning, with the bar at the five pieces present.
  cleaning->StartCleaning();
  EXPECT_EQ(tutorialStarts, 1);
  EXPECT_FALSE(cleaning->IsCleaning());
  EXPECT_EQ(prefs.GetInt("GarbagecleaningTutorialComplete1"), 1);
  cleaning->StartCleaning();
  EXPECT_EQ(tutorialStarts, 1);
  EXPECT_TRUE(cleaning->IsCleaning());
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(Active(cleaning->TrashCanShovel));
  EXPECT_FALSE(Active(cleaning->EnterTrigger));
  EXPECT_FLOAT_EQ(cleaning->GarbageBar->Value(), 5);
}

TEST_F(EnclosureCleaningTest, CleaningTheLastPieceEndsByItselfThreeSecondsLater) {
  Build(5);
  // With the tutorial skipped, the first StartCleaning already begins the session.
  cleaning->DontPlayTutorial = true;
  cleaning->Initialize();
  FillAll();
  cleaning->StartCleaning();
  CleanAll();
  EXPECT_EQ(Pieces(), 0);
  EXPECT_EQ(prefs.GetInt("Lion GarbageAmount"), 0);
  // The pick-up takes 1 s. The spots count as clean from the click, but their objects are checked
  // only after that second, at 1.1 s.
  RunSeconds(1.1f);
  EXPECT_TRUE(Active(cleaning->ShovelPoo));
  for (const auto& spot : cleaning->Garbage) EXPECT_EQ(spot->Instance(), nullptr);
  EXPECT_TRUE(cleaning->IsCleaning());
  // This brings the time since the last click to 3.1 s, just past the three-second end of the
  // session.
  RunSeconds(2);
  EXPECT_FALSE(cleaning->IsCleaning());
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(prefs.GetInt("GarbageCleaned"), 1);
  // The completion event fires at the end of the session even though DontPlayTutorial skipped the
  // start.
  EXPECT_EQ(tutorialEnds, 1);
  EXPECT_FALSE(Active(cleaning->TrashCanShovel));
  // Garbage comes back only after the generation timer (30..40 s).
  RunSeconds(29);
  // The session ended about 0.1 s before the 29 s began, so roughly 29.1 s have passed, still less
  // than the shortest wait of 30 s.
  EXPECT_EQ(Pieces(), 0);
  EXPECT_TRUE(RunUntil(13 * 60, [&] { return Pieces() == 5; }));
}

TEST_F(EnclosureCleaningTest, APieceCannotBeCleanedTwice) {
  Build(6);
  cleaning->DontPlayTutorial = true;
  cleaning->Initialize();
  FillAll();
  cleaning->StartCleaning();
  cleaning->AssignGarbageCleaningEvent(2);
  ASSERT_TRUE(cleaning->CleaningButton->Click());
  // Spot 2 is already empty and 17 lies outside the six spots. Both calls must leave the count at
  // 6 - 1 = 5.
  cleaning->CleanGarbage(2);
  cleaning->CleanGarbage(17);
  EXPECT_EQ(Pieces(), 5);
  EXPECT_EQ(cleaning->GarbageCount(), 5);
  EXPECT_FALSE(cleaning->CleaningButton->gameObject().ActiveSelf());
}

TEST_F(EnclosureCleaningTest, StackedTimersStopWalkingOnceEverySpotIsFull) {
  Build(5);
  cleaning->Initialize();
  // These four calls overlap with the filling that Initialize started. Once the spots are full,
  // all of the routines have to end instead of searching on for a free spot.
  for (int i = 0; i < 4; ++i) cleaning->ActivateRandomGarbage();
  ASSERT_TRUE(RunUntil(120, [&] { return Pieces() == 5; }));
  RunFrames(20);
  EXPECT_EQ(cleaning->RunningRoutineCount(), 0u);
}

TEST_F(EnclosureCleaningTest, AFullEnclosureStartsNoSpotCheck) {
  Build(5);
  // The spots are filled in the store only and Initialize is not called, so the full state must be
  // read from the saved values. With no free spot, no routine may start.
  for (int i = 0; i < 5; ++i) Store(i, 1);
  EXPECT_TRUE(cleaning->GetAllGarbageActiveState());
  cleaning->ActivateRandomGarbage();
  RunFrames(2);
  EXPECT_EQ(cleaning->RunningRoutineCount(), 0u);
}

}  // namespace
