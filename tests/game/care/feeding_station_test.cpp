// The feeding station's flow as the player presses through it: pick, browse
// with its locks, select (hands and eating props), use, discard and exit.
#include <gtest/gtest.h>

#include "care_fixture.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/care/station_item_select_manger.h"

namespace {

using engine::Button;

// Presses the station's buttons in order and checks after each wait which buttons, cameras, hands
// and props can be seen. Build creates the flow inactive and Open switches it on. A run then goes
// through pick, browse and select, followed by use, discard or exit. Timers between these steps
// decide when the next button works, so the waits end just before or just after a limit.
class FeedingStationTest : public testing_support::CareTest {
 protected:
  // Item, hand and camera with the same index belong together, so the three lists grow in step. A
  // second call in one test points `station` at a new object, while the use and exit counters keep
  // adding up.
  void Build(int items, int eatingProps = 0, bool keepHands = false) {
    engine::World::BuildScope scope(world);
    engine::GameObject& root = Create("FeedingFlow");
    root.SetActive(false);
    station = root.AddComponent<game::StationItemSelectManger>();
    for (int i = 0; i < items; ++i) {
      station->Items.emplace_back(&Create("Item" + std::to_string(i)));
      station->Hands.emplace_back(&Create("Hand" + std::to_string(i)));
      station->POV_Cams.emplace_back(Create("Cam" + std::to_string(i)).AddComponent<engine::VirtualCamera>());
    }
    for (int i = 0; i < eatingProps; ++i) station->ItemsAnimalEating.emplace_back(&Create("Eat" + std::to_string(i)));
    station->IdleView = Create("IdleView").AddComponent<engine::VirtualCamera>();
    for (auto* button : {&station->PickItemButton, &station->ExitButton, &station->NextItemButton,
                         &station->PreviousItemButton, &station->SelectItemButton, &station->UseItemButton,
                         &station->DiscardItemButton})
      *button = Create("Button").AddComponent<Button>();
    station->ItemUseTime = 3;
    station->KeepHandsActive = keepHands;
    station->OnUseItem.AddListener([this] { ++uses; });
    station->OnExit.AddListener([this] { ++exits; });
  }
  void Open() { station->gameObject().SetActive(true); }
  // The browse buttons come two seconds after the pick; 2.1 s gets just past that.
  void PickAndWait() {
    ASSERT_TRUE(station->PickItemButton->Click());
    RunSeconds(2.1f);
  }
  // Shown asks whether the button is visible, Live whether it reacts. During browsing a button can
  // be visible and still be locked.
  static bool Shown(const engine::Ref<Button>& button) { return button->gameObject().ActiveSelf(); }
  static bool Live(const engine::Ref<Button>& button) { return button->IsInteractable(); }
  bool CamShown(int i) const { return station->POV_Cams[i]->gameObject().ActiveSelf(); }

  game::StationItemSelectManger* station = nullptr;
  int uses = 0;
  int exits = 0;
};

TEST_F(FeedingStationTest, BrowsingStartsInTheMiddleAndLocksAtBothEnds) {
  Build(3);
  Open();
  EXPECT_TRUE(Shown(station->PickItemButton));
  EXPECT_FALSE(Shown(station->NextItemButton));
  PickAndWait();
  // The first item in view is the middle one: 3 / 2 = 1 in whole numbers, which leaves one step in
  // each direction.
  EXPECT_EQ(station->ItemInView(), 1);
  EXPECT_TRUE(CamShown(1));
  EXPECT_TRUE(Live(station->NextItemButton));
  EXPECT_TRUE(Live(station->PreviousItemButton));

  // The view moves from item 1 to item 2, the last one. After the lock only the previous button
  // may come back to life.
  ASSERT_TRUE(station->NextItemButton->Click());
  EXPECT_EQ(station->ItemInView(), 2);
  EXPECT_TRUE(CamShown(2));
  EXPECT_FALSE(CamShown(1));
  // During the one-second lock nothing reacts.
  EXPECT_FALSE(station->PreviousItemButton->Click());
  EXPECT_FALSE(station->SelectItemButton->Click());
  // Just past the one-second lock; a shorter wait would find both browse buttons dead whatever the
  // position.
  RunSeconds(1.05f);
  EXPECT_FALSE(Live(station->NextItemButton));
  EXPECT_TRUE(Live(station->PreviousItemButton));

  // Two steps back, 2 to 1 to 0, reach the first item, where the live and dead buttons swap.
  ASSERT_TRUE(station->PreviousItemButton->Click());
  RunSeconds(1.05f);
  ASSERT_TRUE(station->PreviousItemButton->Click());
  RunSeconds(1.05f);
  EXPECT_EQ(station->ItemInView(), 0);
  EXPECT_FALSE(Live(station->PreviousItemButton));
  EXPECT_TRUE(Live(station->NextItemButton));
}

TEST_F(FeedingStationTest, TwoItemsNeverBrowsePastTheList) {
  Build(2);
  Open();
  PickAndWait();
  // With two items the middle is 2 / 2 = 1, which is already the last item, so the next button is
  // dead from the start.
  EXPECT_EQ(station->ItemInView(), 1);
  EXPECT_FALSE(Live(station->NextItemButton));
  // Invoke calls the handlers without asking whether the button is interactable, so the handler
  // itself has to keep the index inside the list.
  station->NextItemButton->onClick.Invoke();  // even when forced
  RunSeconds(1.05f);
  EXPECT_EQ(station->ItemInView(), 1);
  ASSERT_TRUE(station->PreviousItemButton->Click());
  RunSeconds(1.05f);
  EXPECT_EQ(station->ItemInView(), 0);
}

TEST_F(FeedingStationTest, PickSelectAndUseFollowTheirTimings) {
  Build(3);
  Open();
  ASSERT_TRUE(station->PickItemButton->Click());
  EXPECT_FALSE(Shown(station->PickItemButton));
  EXPECT_FALSE(station->IdleView->gameObject().ActiveSelf());
  // The waits enclose the two-second limit: 1.9 s is too early, and 2.1 s in total is enough.
  RunSeconds(1.9f);
  EXPECT_FALSE(Shown(station->SelectItemButton));
  RunSeconds(0.2f);
  EXPECT_TRUE(Shown(station->SelectItemButton));

  ASSERT_TRUE(station->SelectItemButton->Click());
  EXPECT_FALSE(Shown(station->SelectItemButton));
  // The item and its hand appear at the click itself; only the camera and the use button wait.
  EXPECT_TRUE(station->Items[1]->ActiveSelf());
  EXPECT_TRUE(station->Hands[1]->ActiveSelf());
  EXPECT_FALSE(station->Hands[0]->ActiveSelf());
  RunSeconds(1.9f);
  EXPECT_TRUE(CamShown(1));
  RunSeconds(0.2f);
  EXPECT_FALSE(CamShown(1));
  EXPECT_TRUE(station->IdleView->gameObject().ActiveSelf());
  EXPECT_FALSE(Shown(station->UseItemButton));
  // This brings the time since the selection to 4.1 s. The camera goes back to idle after 2 s and
  // the use button follows after 4 s.
  RunSeconds(2);
  EXPECT_TRUE(Shown(station->UseItemButton));

  ASSERT_TRUE(station->UseItemButton->Click());
  EXPECT_EQ(uses, 1);
  EXPECT_FALSE(Shown(station->UseItemButton));
  // ItemUseTime is 3 s, so the pick button is still hidden at 2.9 s and back at 3.1 s.
  RunSeconds(2.9f);
  EXPECT_FALSE(Shown(station->PickItemButton));
  RunSeconds(0.2f);
  EXPECT_TRUE(Shown(station->PickItemButton));
  EXPECT_TRUE(station->Items[1]->ActiveSelf());  // the used item stays in the hands
}

// One run: how many eating props exist, which item is selected and which prop indexes must then be
// visible.
struct EatingCase {
  int props;
  int selected;
  std::vector<int> shown;
};

// Adds a parameter to the station fixture, so Build and the button helpers can be used unchanged.
class EatingPropsTest : public FeedingStationTest, public testing::WithParamInterface<EatingCase> {};

TEST_P(EatingPropsTest, EachBlockOfThreeShowsTheSelectedItemsEatenForm) {
  const EatingCase& c = GetParam();
  Build(3, c.props);
  Open();
  PickAndWait();
  // Browsing starts at item 1, so at most one of the two loops runs: one step forward for item 2,
  // one step back for item 0, none for item 1.
  for (int i = 1; i < c.selected; ++i) {
    ASSERT_TRUE(station->NextItemButton->Click());
    RunSeconds(1.05f);
  }
  for (int i = 1; i > c.selected; --i) {
    ASSERT_TRUE(station->PreviousItemButton->Click());
    RunSeconds(1.05f);
  }
  ASSERT_TRUE(station->SelectItemButton->Click());
  std::vector<int> shown;
  for (int i = 0; i < c.props; ++i)
    if (station->ItemsAnimalEating[i]->ActiveSelf()) shown.push_back(i);
  EXPECT_EQ(shown, c.shown);
}

// The props come in blocks of three, and item s shows prop s of each full block: with six props,
// item 2 shows 2 and 0 + 3 + 2 = 5. Two props do not fill a block, so nothing is shown.
INSTANTIATE_TEST_SUITE_P(Blocks, EatingPropsTest,
                         testing::Values(EatingCase{6, 2, {2, 5}}, EatingCase{6, 1, {1, 4}}, EatingCase{6, 0, {0, 3}},
                                         EatingCase{2, 1, {}}, EatingCase{3, 2, {2}}));

TEST_F(FeedingStationTest, DiscardAfterTheLastItemReturnsToTheMiddleWithBothBrowseButtonsLive) {
  Build(3);
  Open();
  PickAndWait();
  ASSERT_TRUE(station->NextItemButton->Click());
  RunSeconds(1.05f);
  ASSERT_TRUE(station->SelectItemButton->Click());
  // Past the four seconds after a selection, when the item is in the hands and can be discarded.
  RunSeconds(4.1f);
  ASSERT_TRUE(station->DiscardItemButton->Click());
  // The view goes from the last item back to 3 / 2 = 1, so both neighbours can be reached again.
  EXPECT_EQ(station->ItemInView(), 1);
  EXPECT_TRUE(CamShown(1));
  EXPECT_TRUE(Live(station->NextItemButton));
  EXPECT_TRUE(Live(station->PreviousItemButton));
  EXPECT_TRUE(station->Items[2]->ActiveSelf());  // kept until the next selection
}

TEST_F(FeedingStationTest, ExitKeepsOnlyTheRestingHandsWhenAsked) {
  // Each pass builds its own station with the other setting, and the two exits add up in the
  // shared counter.
  for (bool keep : {true, false}) {
    Build(3, 0, keep);
    Open();
    PickAndWait();
    ASSERT_TRUE(station->SelectItemButton->Click());
    RunSeconds(4.1f);
    ASSERT_TRUE(station->UseItemButton->Click());
    RunSeconds(3.1f);
    ASSERT_TRUE(station->ExitButton->Click());
    EXPECT_EQ(station->Hands[0]->ActiveSelf(), keep);
    EXPECT_EQ(station->Hands[1]->ActiveSelf(), keep) << "hands as they were, or all hidden";
  }
  EXPECT_EQ(exits, 2);
}

TEST_F(FeedingStationTest, ReEnablingDoesNotStackHandlers) {
  Build(3);
  Open();
  // Switching off and on runs the enable step twice. If that added the click handlers again, the
  // single click below would count two uses.
  station->gameObject().SetActive(false);
  Open();
  PickAndWait();
  ASSERT_TRUE(station->SelectItemButton->Click());
  RunSeconds(4.1f);
  ASSERT_TRUE(station->UseItemButton->Click());
  EXPECT_EQ(uses, 1);
}

TEST_F(FeedingStationTest, ListsOfUnequalLengthAreRefusedByName) {
  Build(3, 6);
  // One hand fewer and one camera more give two separate mismatches. Both must be reported by a
  // single call, so checking has to go on after the first.
  station->Hands.pop_back();
  station->POV_Cams.emplace_back(Create("Extra").AddComponent<engine::VirtualCamera>());
  engine::Scene scene(world, "Gameplay", 0);
  engine::LogCapture log;
  EXPECT_FALSE(station->ValidateSceneData(scene));
  EXPECT_TRUE(log.Contains("StationItemSelectManger 'FeedingFlow' has 2 Hands for 3 Items"));
  EXPECT_TRUE(log.Contains("StationItemSelectManger 'FeedingFlow' has 4 POV_Cams for 3 Items"));
  EXPECT_EQ(scene.DataErrorCount(), 2);

  // Hands and cameras match the four items here, so the only thing left to refuse is item 3, which
  // has no place in a block of three.
  Build(4, 6);
  engine::Scene second(world, "Gameplay", 0);
  EXPECT_FALSE(station->ValidateSceneData(second));
  EXPECT_TRUE(log.Contains("has 4 Items but ItemsAnimalEating blocks hold 3"));
}

}  // namespace
