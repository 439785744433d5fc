// A tutorial takes the keeper to its start marker, records where the keeper
// came from on its return marker and brings the keeper back when it ends.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/math/scalar.h"
#include "game/session/game_manager.h"
#include "game/scripting/tutorial.h"
#include "support/game_fixture.h"

namespace {

using engine::Vector3;

// SetUp leaves Tutorial with its return marker but no start marker, so a test that wants the
// keeper moved at the start has to set one itself.
class TutorialTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    // The scope holds back Awake until it closes, so the components wake with the references below
    // already in place.
    engine::World::BuildScope scope(world);
    gm = Create("GameManager").AddComponent<game::GameManager>();
    keeper = Create("Keeper").AddComponent<engine::Animator>();
    gm->Player = keeper;
    keeper->transform().SetPosition({3, 0, 4});
    manager = Create("Tutorials").AddComponent<game::TutorialManger>();
    panel = &Create("AdoptionTutorialPanel");
    manager->AdoptionTutorialPanel = panel;
    engine::GameObject& object = Create("CleaningTutorial");
    // Starts inactive, so an active object later proves that StartTuttorial switched it on.
    object.SetActive(false);
    tutorial = object.AddComponent<game::Tutorial>();
    returnMarker = &Create("Return").transform();
    // Only the rotation is set on the marker. Its position is overwritten when a tutorial starts,
    // so the 90 degrees are what a test can recognise afterwards.
    returnMarker->SetEulerAngles({0, 90, 0});
    tutorial->TutorialEnd_PlayerPos = returnMarker;
    tutorial->On_Tutorial_Start.AddListener([this] { ++starts; });
    tutorial->On_Tutorial_Complete.AddListener([this] { ++ends; });
    manager->Tutorials.emplace_back(tutorial);
  }
  Vector3 Keeper() const { return keeper->transform().Position(); }

  game::GameManager* gm = nullptr;
  engine::Animator* keeper = nullptr;
  game::TutorialManger* manager = nullptr;
  engine::GameObject* panel = nullptr;
  game::Tutorial* tutorial = nullptr;
  engine::Transform* returnMarker = nullptr;
  int starts = 0, ends = 0;
};

TEST_F(TutorialTest, WithoutAStartMarkerTheKeeperStaysAndComesBackWithTheMarkersRotation) {
  manager->StartTuttorial(0);
  EXPECT_TRUE(tutorial->gameObject().ActiveSelf());
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Keeper(), Vector3(3, 0, 4));
  // Moves the keeper away from (3, 0, 4), so finding it there again can only come from the place
  // recorded at the start.
  keeper->transform().SetPosition({20, 0, 20});
  manager->EndTutorial(0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Keeper(), Vector3(3, 0, 4));
  // The keeper never turned, so the 90 degrees come from the marker: a start records the position
  // there and leaves the rotation alone.
  EXPECT_NEAR(keeper->transform().EulerAngles().y, 90, 0.01f);
}

TEST_F(TutorialTest, AStartMarkerMovesTheKeeperAndASecondStartOverwritesTheReturnPlace) {
  engine::Transform& start = Create("Start").transform();
  start.SetPosition({-5, 0, 1});
  tutorial->SetStartPlayerPos(&start);
  manager->StartTuttorial(0);
  EXPECT_EQ(Keeper(), Vector3(-5, 0, 1));
  // The first start recorded (3, 0, 4) and moved the keeper to (-5, 0, 1). This one records (-5,
  // 0, 1) over it, which is where the end then puts the keeper.
  manager->StartTuttorial(0);
  manager->EndTutorial(0);
  EXPECT_EQ(Keeper(), Vector3(-5, 0, 1)) << "the second start recorded the start marker";
}

TEST_F(TutorialTest, AnIndexOutsideTheListStartsNothing) {
  engine::LogCapture log;
  manager->StartTuttorial(3);
  manager->EndTutorial(-1);
  // The list holds one tutorial, so 3 is past its end and -1 before its start. Both counters only
  // go up, so a sum of 0 means neither event fired.
  EXPECT_EQ(starts + ends, 0);
  EXPECT_TRUE(log.Contains("TutorialManger 'Tutorials' has no tutorial 3 (1 tutorials)"));
}

TEST_F(TutorialTest, TheAdoptionPanelShowsUntilThatTutorialIsDone) {
  RunFrames(1);
  EXPECT_TRUE(panel->ActiveSelf());
  prefs.SetInt("AdoptionTutorial", 1);
  // Called by hand because the stored value is read in Start, which has already run once during
  // the first frame.
  manager->Start();
  EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
