// The lion's shower played in the ordinary zoo: the keeper steps onto the pad,
// the close-up opens, and the tool held on each touch point in turn sprays,
// scrubs and rinses the lion; the bath reports to the quests and hands the
// controls back.
#include <gtest/gtest.h>

#include "content/ordinary_zoo_visit.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/care/animal_shower_manager.h"
#include "engine/anim/animator.h"
#include "game/care/drag_interactions.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/zoo/game_progress_manager.h"
#include "support/game_fixture.h"

namespace {

class ShowerStationTest : public content_testing::OrdinaryZooVisit {
 protected:
  void SetUp() override {
    OrdinaryZooVisit::SetUp();
    if (HasFatalFailure()) return;
    RunSeconds(0.3f);
  }
};

TEST_F(ShowerStationTest, TheToolHeldOnEachPointBathsTheLionInThreeSteps) {
  game::AnimalEnlosureObjects& lion = *zoo->AnimalEnlosureObjects[0];
  engine::GameObject& station = *lion.AnimalShowerStation;
  // The shower quest shows the station; the walk there is the path line's.
  for (engine::Transform* t = &station.transform(); t; t = t->Parent()) t->gameObject().SetActive(true);
  RunFrames(2);
  auto* shower = station.GetComponent<game::AnimalShowerManager>();
  ASSERT_NE(shower, nullptr);
  keeper->transform().SetPosition(station.transform().Find("ShowerTrigger")->Position());
  RunFrames(3);
  ASSERT_NE(world.Find("ShowerCamera"), nullptr) << "the close-up opened";
  EXPECT_EQ(shower->InstructionText->text, "LION IS READY FOR A BATH");
  int completed = 0;
  shower->OnShowerActivityComplete.AddListener([&] { ++completed; });
  engine::GameObject& tool = *shower->ShowerAndSponge;
  auto bathe = [&](const char* done) {
    ASSERT_TRUE(shower->Continue->Click());
    tool.GetComponent<game::DragObject>()->InUseState(true);  // held by the finger
    for (int round = 0; round < 40 && shower->InstructionText->text != done; ++round)
      for (const auto& point : shower->TriggerPoints) {
        if (!point->ActiveSelf()) continue;
        tool.transform().SetPosition(point->transform().Position());
        RunFrames(3);
      }
    EXPECT_EQ(shower->InstructionText->text, done);
  };
  bathe("YAYY! SHOWERING COMPLETE");
  bathe("SCRUBBING COMPLETE");
  bathe("LION ALL CLEAN");
  ASSERT_TRUE(shower->Continue->Click());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(world.Find("ShowerCamera"), nullptr) << "the close-up closed";
  EXPECT_EQ(world.Find("LionShowerControls"), nullptr);
}

}  // namespace

namespace {

// The water fight on its pad: SPRAY held soaks the wandering-aim visitor,
// pays 50 and hands the controls back; the touch button is offered only
// while the game runs.
TEST_F(ShowerStationTest, TheWaterFightSoaksTheVisitorAndPaysFifty) {
  auto& input = world.System<engine::InputSystem>();
  const int before = prefs.GetInt("Duzivari");
  keeper->transform().SetPosition(world.Find("SprayTrigger")->transform().Position());
  RunFrames(3);
  ASSERT_NE(world.Find("SprayLeave"), nullptr) << "the game opened";
  EXPECT_TRUE(input.TouchButtonOffered("Pee"));
  input.PressButton("Pee");
  EXPECT_TRUE(RunUntil(60 * 20, [&] { return world.Find("SprayLeave") == nullptr; }));
  input.ReleaseButton("Pee");
  EXPECT_EQ(prefs.GetInt("Duzivari"), before + 50);
  EXPECT_FALSE(input.TouchButtonOffered("Pee"));
}

}  // namespace

namespace {

// The lion's treatment at its unlocked animal-control pad: the syringe
// dragged onto the red spot parks there, INJECT shows 1.5 s later, and the
// injection ends the camera focus.
TEST_F(ShowerStationTest, TheSyringeDraggedToTheSpotIsParkedAndInjectEndsTheFocus) {
  game::AnimalEnlosureObjects& lion = *zoo->AnimalEnlosureObjects[0];
  engine::GameObject& station = *lion.AnimalControlStation;
  prefs.SetInt("LionAnimalControlUnlocked", 1);
  for (engine::Transform* t = &station.transform(); t; t = t->Parent()) t->gameObject().SetActive(false);
  for (engine::Transform* t = &station.transform(); t; t = t->Parent()) t->gameObject().SetActive(true);
  RunFrames(2);
  keeper->transform().SetPosition(station.transform().Find("ControlPad/TreatmentTrigger")->Position());
  RunFrames(3);
  ASSERT_NE(world.Find("LionTreatmentControls"), nullptr) << "the treatment opened";
  engine::GameObject& syringe = *world.Find("Syringe");
  auto* tool = syringe.GetComponent<game::Drag_3d_Objects>();
  tool->OnPointerDown({{0, 0}, {0, 0}, {0, 0}});  // the finger takes it
  syringe.transform().SetPosition(world.Find("TreatmentSpot")->transform().Position());
  RunFrames(3);
  tool->OnPointerUp({{0, 0}, {0, 0}, {0, 0}});
  EXPECT_FALSE(tool->canDrag) << "parked at the spot";
  RunSeconds(1.6f);
  engine::GameObject* inject = world.Find("LionInjectButton");
  ASSERT_NE(inject, nullptr) << "INJECT shows 1.5 s after parking";
  EXPECT_EQ(world.Find("TreatmentSpot"), nullptr);
  ASSERT_TRUE(inject->GetComponent<engine::Button>()->Click());
  EXPECT_TRUE(syringe.GetComponent<engine::Animator>()->GetBool("Injected"));
  RunSeconds(2.2f);
  EXPECT_EQ(world.Find("LionTreatmentControls"), nullptr) << "the focus ended";
}

}  // namespace
