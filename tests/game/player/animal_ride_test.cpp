// Rides through their panel: an available animal's button opens the
// confirmation, start shows the first path point, each reached point shows
// the next and the last ends the ride; the first completion fires once ever.
#include "game/player/animal_ride_handler.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/scripting/button_events_assign.h"
#include "support/game_fixture.h"

namespace {

using game::AnimalRideHandler;
using game::RidingAnimalsData;

// Builds one elephant ride with a chosen number of path points. Its listeners append to `order`
// and count in `firstRides`, so a test can check which events ran and in what sequence. Tests
// reach the ride as index 0.
class AnimalRideTest : public testing_support::GameTest {
 protected:
  AnimalRideHandler& Build(int points, bool available = true) {
    engine::GameObject& holder = Create("Rides");
    // The holder stays inactive while the component is filled in and is switched on at the end, so
    // the handler starts with its panels, buttons and ride data already present.
    holder.SetActive(false);
    auto* rides = holder.AddComponent<AnimalRideHandler>();
    rides->TutorialPref = "RideTutorial";
    rides->TriggerAnimalRideTutorial = &Create("TutorialTrigger");
    rides->TriggerAnimalRideMain = &Create("MainTrigger");
    rides->RidingConfirmPanel = &Create("Confirm");
    rides->RidingConfirmPanel->SetActive(false);
    rides->AnimalUnavailablePanel = &Create("Unavailable");
    rides->AnimalUnavailablePanel->SetActive(false);
    rides->StartRideButton = Create("Start").AddComponent<engine::Button>();
    RidingAnimalsData elephant;
    elephant.Name = "Elephant";
    elephant.FirstRidePref = "ElephantFirstRide";
    elephant.Available = available;
    elephant.RidingAnimalButton = Create("ElephantButton").AddComponent<engine::Button>();
    elephant.UnavailableImage = Create("Lock").AddComponent<engine::Image>();
    for (int i = 0; i < points; ++i) elephant.WalkPathPoints.emplace_back(&Create("P" + std::to_string(i)));
    elephant.AnimalRidingStartEvents.AddListener([this] { order += "start "; });
    elephant.AnimalRidingEndEvents.AddListener([this] { order += "end "; });
    elephant.FirstRideComplete.AddListener([this] { ++firstRides; });
    // The ride is moved into the list, so from here on it must be reached through RidingAnimals
    // and not through the local variable.
    rides->RidingAnimals.push_back(std::move(elephant));
    holder.SetActive(true);
    RunFrames(1);
    return *rides;
  }
  // Takes a point that the world cannot find as hidden, which relies on the lookup passing over
  // inactive objects.
  bool Shown(const char* point) { return world.Find(point) != nullptr; }

  std::string order;
  int firstRides = 0;
};

// With three points the start shows P0, the first two updates show P1 and P2, and the third finds
// no point left and ends the ride.
TEST_F(AnimalRideTest, ThreePointsAreShownOneAtATimeAndThenTheRideEnds) {
  AnimalRideHandler& rides = Build(3);
  engine::LogCapture log;
  rides.RidingAnimals[0].RidingAnimalButton->Click();
  EXPECT_TRUE(rides.RidingConfirmPanel->ActiveSelf());
  rides.StartRideButton->Click();
  EXPECT_TRUE(log.Contains("Elephant Ride P0 ok"));
  EXPECT_TRUE(Shown("P0"));
  // Two settings are involved: FirstRidePref is written as soon as a ride starts, while "Ride"
  // plus the animal's name is written when one is completed.
  EXPECT_EQ(prefs.GetInt("ElephantFirstRide"), 1) << "written at the start";
  rides.CheckpointUpdate();
  EXPECT_TRUE(log.Contains("Elephant Ride P1 ok"));
  EXPECT_FALSE(Shown("P0"));
  EXPECT_TRUE(Shown("P1"));
  rides.CheckpointUpdate();
  rides.CheckpointUpdate();
  EXPECT_TRUE(log.Contains("ElephantRideEnd"));
  EXPECT_FALSE(Shown("P2"));
  EXPECT_EQ(order, "start end ");
  EXPECT_EQ(firstRides, 1);
  EXPECT_EQ(prefs.GetInt("RideElephant"), 1);
  // The end events have no guard of their own and run again, whereas the first-completion event is
  // held back by the stored "RideElephant".
  rides.CheckpointUpdate();  // ends again, but the first ride is done
  EXPECT_EQ(order, "start end end ");
  EXPECT_EQ(firstRides, 1);
}

// The argument of StartRiding is the animal's index. With no point to show, the ride ends inside
// that call, before the start events are reached, hence "end start ". Listeners cannot count on
// start coming first.
TEST_F(AnimalRideTest, ARideWithNoPointsEndsBeforeItsStartEventsRun) {
  AnimalRideHandler& rides = Build(0);
  rides.StartRiding(0);
  EXPECT_EQ(order, "end start ");
}

TEST_F(AnimalRideTest, TheFirstCompletionIsRememberedAcrossRestarts) {
  // Stored before the handler is built, as if an earlier session had finished the ride. The end
  // events still run, but the first-completion event does not.
  prefs.SetInt("RideElephant", 1);
  AnimalRideHandler& rides = Build(1);
  rides.StartRiding(0);
  rides.CheckpointUpdate();
  EXPECT_EQ(order, "start end ");
  EXPECT_EQ(firstRides, 0);
}

// Which panel a button opens is settled when its action is assigned, not when it is pressed.
// Changing Available therefore has no effect on the button until AssignButtonEvents runs again.
TEST_F(AnimalRideTest, AnUnavailableAnimalShowsTheNoticeUntilItsButtonsAreAssignedAgain) {
  AnimalRideHandler& rides = Build(2, false);
  EXPECT_TRUE(rides.RidingAnimals[0].UnavailableImage->gameObject().ActiveSelf());
  rides.RidingAnimals[0].RidingAnimalButton->Click();
  EXPECT_TRUE(rides.AnimalUnavailablePanel->ActiveSelf());
  EXPECT_FALSE(rides.RidingConfirmPanel->ActiveSelf());
  rides.RidingAnimals[0].Available = true;
  rides.RidingAnimals[0].RidingAnimalButton->Click();
  EXPECT_FALSE(rides.RidingConfirmPanel->ActiveSelf()) << "the old action stays";
  rides.AssignButtonEvents();
  rides.RidingAnimals[0].RidingAnimalButton->Click();
  EXPECT_TRUE(rides.RidingConfirmPanel->ActiveSelf());
}

TEST_F(AnimalRideTest, TheTutorialTriggerGivesWayOnceTheTutorialIsDone) {
  AnimalRideHandler& rides = Build(1);
  EXPECT_TRUE(rides.TriggerAnimalRideTutorial->ActiveSelf());
  EXPECT_FALSE(rides.TriggerAnimalRideMain->ActiveSelf());
  // The triggers swap within this call; no frame or restart is needed before the main one is
  // usable.
  rides.SetAnimalRidingTutorialPref();
  EXPECT_FALSE(rides.TriggerAnimalRideTutorial->ActiveSelf());
  EXPECT_TRUE(rides.TriggerAnimalRideMain->ActiveSelf());
}

// Entries are looked up at the index minus two: 2 runs entry 0, while 5 would need entry 3 of a
// list of one and is refused with a log line.
TEST_F(AnimalRideTest, RevertToHumanRunsTheEntryTwoBelowItsIndexAndRefusesOthers) {
  engine::GameObject& holder = Create("Revert");
  auto* revert = holder.AddComponent<game::AnimalControlRevertToHuman>();
  revert->RevertToHumanButton = Create("RevertButton").AddComponent<engine::Button>();
  auto* events = Create("RevertEvents").AddComponent<game::ButtonEventsAssign>();
  int reverted = 0;
  events->OnButtonClick.AddListener([&] { ++reverted; });
  revert->ReverToHuman.emplace_back(events);
  revert->AssignRevertHumanEvents(2);
  revert->RevertToHumanButton->Click();
  EXPECT_EQ(reverted, 1);
  // The button hides itself once used, so the way back has to be assigned again before it is
  // offered.
  EXPECT_FALSE(revert->RevertToHumanButton->gameObject().ActiveSelf());
  engine::LogCapture log;
  revert->AssignRevertHumanEvents(5);
  // The count stays at 1, so a refused index does not leave the earlier action to be run a second
  // time.
  revert->RevertToHumanButton->Click();
  EXPECT_EQ(reverted, 1);
  EXPECT_TRUE(log.Contains("no revert-to-human events for index 5"));
}

}  // namespace
