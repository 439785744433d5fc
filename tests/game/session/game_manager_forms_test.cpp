// The player's forms and the hoverboard: which forms may mount the board, the
// tutorial gate of the first chapter, the speeds each form and the board give
// the body, and the buttons the dinosaur and riding forms leave hidden.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "game/session/game_manager.h"
#include "game/core/pref_keys.h"
#include "game/player/character_controller.h"
#include "game/player/grounder.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

using engine::GameObject;
using Controller = std::shared_ptr<const engine::AnimatorController>;

// Large enough to hold both groups that may mount the board, 0 to 1 and 14 to 17, and those
// between them that may not.
constexpr int kCharacters = 18;

// Every call makes a separate object, so comparing pointers tells which controller the player has.
// "HoverBoost" and "None" are the states the boost switches between.
Controller MakeController(const std::string& name) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  controller->states = {{.name = "Idle"}, {.name = "HoverBoost"}, {.name = "None"}};
  return controller;
}

// Speeds that tell the forms apart: walk = base + i, run = base + 10 + i.
SpeedParameters Speeds(float base, int i) {
  SpeedParameters s;
  s.walkspeed = base + static_cast<float>(i);
  s.runspeed = base + 10 + static_cast<float>(i);
  // The turn speeds leave out base, so records with the same i share them: Speeds(7, 0) and
  // Speeds(1, 0) both give 100 and 200. Walk and run can meet too, as Speeds(1, 6) gives 7 and 17
  // like the board, so a test that tells the two apart needs another character.
  s.StationaryTurnSpeed = 100 + static_cast<float>(i);
  s.MovTurnSpeed = 200 + static_cast<float>(i);
  return s;
}

// The constructor builds the whole scene but runs no frame. Each test first stores a form and runs
// one through StartInForm, and only then calls the manager.
class GameManagerFormsTest : public testing_support::GameTest {
 protected:
  GameManagerFormsTest() {
    engine::World::BuildScope scope(world);
    gm = Create("GM").AddComponent<GameManager>();
    GameObject& body = Create("Body");
    gm->Player = body.AddComponent<engine::Animator>();
    mover = Create("Mover").AddComponent<CharacterController>();
    mover->SetEnabled(false);  // only its speed settings are read here
    gm->Character_Controller = mover;
    // The grounders are declared further down, but member initialisers run before this body, so
    // the pointer is already set.
    gm->DefaultGrounder = defaultGrounder;
    // Each slot gets its own object. They can share a name because the tests reach them through
    // the slots.
    for (auto* slot : {&gm->HoverBoard, &gm->BoostButton, &gm->HoverboardButton,
                       &gm->hoverboardButtonOff, &gm->TutorialHoverboardOn, &gm->TutorialBoost,
                       &gm->Trigger})
      *slot = &Create("ui");
    gm->CharHoverBoardPos = &Create("BoardPos").transform();
    // The height of 0.4 shows later whether a model stands on the board or on the ground.
    gm->CharHoverBoardPos->SetPosition({0, 0.4f, 0});
    gm->HoverBoardSpeedSettings = Speeds(7, 0);
    // The three lists are parallel: index i picks the model, controller and speeds of one
    // character, so they must grow together.
    for (int i = 0; i < kCharacters; ++i) {
      gm->PlayableCharacters.push_back(Model(body, "char" + std::to_string(i)));
      gm->PlayableCharControllers.push_back(MakeController("char" + std::to_string(i)));
      gm->CharacterSpeed.push_back(Speeds(1, i));
    }
    // The same parallel order holds for dinosaurs and riding animals. Their bases of 30 and 50 lie
    // above all character speeds, so a record taken from the wrong list is noticed.
    for (int i = 0; i < 2; ++i) {
      gm->DinoMeshes.push_back(Model(body, "dino" + std::to_string(i)));
      gm->DinoControllers.push_back(MakeController("dino" + std::to_string(i)));
      gm->DinoMoveSpeed.push_back(Speeds(30, i));
      gm->RidingAnimalsMeshes.push_back(Model(body, "ride" + std::to_string(i)));
      gm->RidingAnimalControllers.push_back(MakeController("ride" + std::to_string(i)));
      gm->RidingAnimalsMoveSpeed.push_back(Speeds(50, i));
    }
    // Only dinosaur 1 replaces the ground check, and its grounder is a separate object, so the two
    // can be told apart by pointer.
    gm->DinoMoveSpeed[1].ReplaceGrounder = true;
    gm->DinoMoveSpeed[1].P_Grounder = dinoGrounder;
    // The checkpoint begins incomplete, which keeps the tutorial gate closed until a test
    // completes it.
    gm->ZooCh1Data = std::make_shared<CheckpointScriptableData>(
        CheckpointScriptableData{.Name = "Zoo", .ChapterNum = 1, .CheckpointNum = 1});
  }

  engine::Ref<GameObject> Model(GameObject& body, const std::string& name) {
    GameObject& model = Create(name, &body.transform());
    // The model's own controller differs from the one in the form lists. Finding the listed one on
    // the player therefore proves that it came from the list and not from the model.
    model.AddComponent<engine::Animator>()->SetController(MakeController(name + "-own"));
    return &model;
  }

  void StartInForm(int character) {
    // The form has to be stored before the first frame, because the manager reads it when it
    // starts.
    prefs.SetInt(keys::kCharacter, character);
    RunFrames(1);
  }

  void ExpectSpeeds(const SpeedParameters& s) const {
    EXPECT_FLOAT_EQ(mover->m_WalkMovementSpeed, s.walkspeed);
    // The run speed is a range, and only its upper end takes the record's value here.
    EXPECT_FLOAT_EQ(mover->m_RunMovementSpeed.max, s.runspeed);
  }

  // Reads the object's own flag, so a hidden parent does not count.
  bool Shown(const engine::Ref<GameObject>& object) const { return object->ActiveSelf(); }

  // Counts over all three form lists. A result of 1, together with a check on the expected model,
  // shows that every other form is hidden.
  int ShownModels() const {
    int shown = 0;
    for (auto* list : {&gm->PlayableCharacters, &gm->DinoMeshes, &gm->RidingAnimalsMeshes})
      for (auto& model : *list) shown += Shown(model) ? 1 : 0;
    return shown;
  }

  std::shared_ptr<Grounder> defaultGrounder = std::make_shared<Grounder>();
  std::shared_ptr<Grounder> dinoGrounder = std::make_shared<Grounder>();
  GameManager* gm = nullptr;
  CharacterController* mover = nullptr;
};

TEST_F(GameManagerFormsTest, OnlyTheBoardCharactersShowTheHoverboardButton) {
  StartInForm(0);
  // Without this flag the check after a switch would leave the button as it is, and the loop would
  // test nothing.
  prefs.SetInt(keys::kHoverboardOnTut, 1);
  for (int character = 0; character < kCharacters; ++character) {
    // True for 0, 1 and 14 to 17.
    const bool board = character <= 1 || character >= 14;
    prefs.SetInt(keys::kCharacter, character);
    // Takes the character from the preference written just above, so the order of the two lines
    // matters.
    gm->SwitchToOtherPlayer();
    EXPECT_EQ(Shown(gm->HoverboardButton), board) << "character " << character;
    // The rule without the tutorial flag gives the same answer.
    gm->HoverboardButtonsCheckNoPref(character);
    EXPECT_EQ(Shown(gm->HoverboardButton), board) << "character " << character;
    EXPECT_FALSE(Shown(gm->hoverboardButtonOff));
    EXPECT_FALSE(Shown(gm->BoostButton));
  }
}

TEST_F(GameManagerFormsTest, BeforeTheTutorialFlagTheCheckLeavesTheButtonAlone) {
  StartInForm(2);
  // Character 2 cannot mount the board, so a check that acts would hide the button. Showing it
  // first makes the difference between acting and leaving it alone visible.
  gm->HoverboardButton->SetActive(true);
  gm->HoverboardButtonsCheck(2);
  EXPECT_TRUE(Shown(gm->HoverboardButton)) << "no tutorial flag: nothing changes";
  prefs.SetInt(keys::kHoverboardOnTut, 1);
  gm->HoverboardButtonsCheck(2);
  EXPECT_FALSE(Shown(gm->HoverboardButton));
}

TEST_F(GameManagerFormsTest, BeforeTheFirstCheckpointTheTutorialHidesTheButtonAndKeepsTheHints) {
  StartInForm(0);
  // Both values are needed: with only one, a version that always shows or always hides the hints
  // would pass as keeping them.
  for (bool hints : {true, false}) {
    gm->TutorialHoverboardOn->SetActive(hints);
    gm->TutorialBoost->SetActive(hints);
    gm->HoverboardButton->SetActive(true);
    gm->CheckHoverboardTutorial();
    EXPECT_FALSE(Shown(gm->HoverboardButton));
    EXPECT_EQ(Shown(gm->TutorialHoverboardOn), hints);
    EXPECT_EQ(Shown(gm->TutorialBoost), hints);
  }
}

TEST_F(GameManagerFormsTest, AfterTheFirstCheckpointOnlyTheUnseenHintsShow) {
  StartInForm(0);
  // Opens the gate. From here the check shows the button and decides each hint by its own flag.
  gm->ZooCh1Data->SetCheckpointCompleteState(true);
  // Marks the mounting hint as seen, so the next check leaves only the boost hint.
  gm->HoverTutComp();
  gm->CheckHoverboardTutorial();
  EXPECT_TRUE(Shown(gm->HoverboardButton));
  EXPECT_FALSE(Shown(gm->TutorialHoverboardOn));
  EXPECT_TRUE(Shown(gm->TutorialBoost));
  gm->BoostTutComplete();
  EXPECT_EQ(prefs.GetInt(keys::kHoverboardOnTut), 1);
  EXPECT_EQ(prefs.GetInt(keys::kHoverboardBoostTut), 1);
  gm->CheckHoverboardTutorial();
  EXPECT_FALSE(Shown(gm->TutorialBoost));
}

TEST_F(GameManagerFormsTest, DismountReturnsTheSelectedCharactersOwnSpeeds) {
  StartInForm(3);
  ExpectSpeeds(gm->CharacterSpeed[0]);  // every character starts on the first record

  // Walk and run go from 1 and 11 to the board's 7 and 17, and from there to 4 and 14 on dismount,
  // the record of character 3.
  gm->ActivateHoverBoard(true);
  EXPECT_TRUE(mover->Hovering());
  EXPECT_EQ(prefs.GetInt(keys::kHovering), 1);
  ExpectSpeeds(gm->HoverBoardSpeedSettings);
  EXPECT_FLOAT_EQ(mover->m_StationaryTurnSpeed, gm->HoverBoardSpeedSettings.StationaryTurnSpeed);
  EXPECT_TRUE(Shown(gm->HoverBoard));
  EXPECT_TRUE(Shown(gm->BoostButton));
  // The body stands at the origin, so the world height equals that of the board position.
  EXPECT_FLOAT_EQ(gm->PlayableCharacters[3]->transform().Position().y, 0.4f);

  gm->ActivateHoverBoard(false);
  EXPECT_FALSE(mover->Hovering());
  ExpectSpeeds(gm->CharacterSpeed[3]);
  EXPECT_FLOAT_EQ(mover->m_MovingTurnSpeed, gm->CharacterSpeed[3].MovTurnSpeed);
  EXPECT_FALSE(Shown(gm->HoverBoard));
  EXPECT_FALSE(Shown(gm->BoostButton));
  // Checked relative to the body, because the model has to sit exactly on its parent again
  // wherever the body is.
  EXPECT_EQ(gm->PlayableCharacters[3]->transform().LocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(gm->Player->Controller(), gm->PlayableCharControllers[3].get());
  // Dismounting restores the ground check along with the speeds and controller, so nothing of the
  // board stays behind.
  EXPECT_EQ(mover->m_Grounder, defaultGrounder);
  EXPECT_TRUE(Shown(gm->PlayableCharacters[3]));
  EXPECT_EQ(ShownModels(), 1);

  // A switch through the stored character applies the first record, 1 and 11, again, although
  // character 3 is selected and had 4 and 14 a moment ago.
  gm->SwitchToOtherPlayer();
  ExpectSpeeds(gm->CharacterSpeed[0]);
}

TEST_F(GameManagerFormsTest, BoostRunsAtTwentyAndEndsOnTheBoardSpeedsEvenWhenNotHovering) {
  StartInForm(0);
  gm->HoverBoardBoost(true);
  EXPECT_FLOAT_EQ(mover->m_WalkMovementSpeed, 20);
  EXPECT_FLOAT_EQ(mover->m_RunMovementSpeed.max, 20);
  // Two frames only begin the transition, so the boost is still the next state. After a full
  // second it has become the current one.
  RunFrames(2);
  EXPECT_EQ(gm->Player->GetNextStateName(), "HoverBoost");
  RunSeconds(1);
  EXPECT_EQ(gm->Player->GetCurrentStateName(), "HoverBoost");

  // States the premise: the player never mounted the board, yet ending the boost gives 7 and 17
  // and not the 1 and 11 it had before.
  ASSERT_FALSE(mover->Hovering());
  gm->HoverBoardBoost(false);
  ExpectSpeeds(gm->HoverBoardSpeedSettings);
  RunSeconds(1);
  EXPECT_EQ(gm->Player->GetCurrentStateName(), "None");
}

TEST_F(GameManagerFormsTest, DinosaurFormTakesItsRecordAndKeepsTheBoardButtonsHidden) {
  StartInForm(0);
  prefs.SetInt(keys::kHoverboardOnTut, 1);
  // Mounts the board first, so the switch also has to end the hovering and hide the board.
  // Character 0 may use it, so the hidden buttons below are due to the dinosaur form.
  gm->ActivateHoverBoard(true);
  gm->SwitchToDinoWithIndex(1);
  EXPECT_FALSE(mover->Hovering());
  // Record 1 gives 31 and 41.
  ExpectSpeeds(gm->DinoMoveSpeed[1]);
  EXPECT_EQ(mover->m_Grounder, dinoGrounder) << "the dinosaur brings its own ground check";
  EXPECT_TRUE(Shown(gm->DinoMeshes[1]));
  EXPECT_EQ(ShownModels(), 1);
  EXPECT_EQ(gm->Player->Controller(), gm->DinoControllers[1].get());
  EXPECT_FALSE(Shown(gm->HoverBoard));
  for (auto* button : {&gm->HoverboardButton, &gm->hoverboardButtonOff, &gm->BoostButton})
    EXPECT_FALSE(Shown(*button));

  gm->HoverboardButton->SetActive(true);  // a scene event right after the switch
  // Long enough for the delayed pass to run. It matters because something else may show the button
  // after the switch itself has finished.
  RunSeconds(0.3f);
  EXPECT_FALSE(Shown(gm->HoverboardButton)) << "the late pass hides it again";
}

TEST_F(GameManagerFormsTest, RidingFormTakesItsRecordAndHidesTheBoardButtons) {
  StartInForm(1);
  prefs.SetInt(keys::kHoverboardOnTut, 1);
  gm->SwitchToRidingAnimalWithIndex(0);
  ExpectSpeeds(gm->RidingAnimalsMoveSpeed[0]);
  // Riding animals bring no grounder in this setup, so the default stays in place.
  EXPECT_EQ(mover->m_Grounder, defaultGrounder);
  EXPECT_TRUE(Shown(gm->RidingAnimalsMeshes[0]));
  EXPECT_EQ(ShownModels(), 1);
  EXPECT_EQ(gm->Player->Controller(), gm->RidingAnimalControllers[0].get());
  // Character 1 may mount the board and the tutorial flag is set, so only the riding form can be
  // the reason it is hidden.
  EXPECT_FALSE(Shown(gm->HoverboardButton));
  EXPECT_FALSE(Shown(gm->BoostButton));

  gm->SwitchToOtherPlayerWithIndex(1);
  // Switching by index uses the character's own record, 2 and 12, unlike SwitchToOtherPlayer,
  // which applies the first.
  ExpectSpeeds(gm->CharacterSpeed[1]);
  EXPECT_TRUE(Shown(gm->PlayableCharacters[1]));
  EXPECT_EQ(ShownModels(), 1);
  EXPECT_TRUE(Shown(gm->HoverboardButton));
}

TEST_F(GameManagerFormsTest, AFormThatIsNotThereIsReportedAndChangesNoSpeeds) {
  StartInForm(0);
  engine::LogCapture capture;
  // There are two dinosaurs, so 7 is outside both the model and the speed list. Each lookup
  // reports its own miss, and the speeds stay at 1 and 11.
  gm->SwitchToDinoWithIndex(7);
  EXPECT_TRUE(capture.Contains("GameManager: no dinosaur 7"));
  EXPECT_TRUE(capture.Contains("GameManager: no speeds for dinosaur 7"));
  ExpectSpeeds(gm->CharacterSpeed[0]);
}

TEST_F(GameManagerFormsTest, ControllerSwapAndLeavingTheCar) {
  StartInForm(0);
  auto replacement = MakeController("cutscene");
  gm->ReplaceAniamtorController(replacement);
  EXPECT_EQ(gm->Player->Controller(), replacement.get());
  // Hidden first, so the test can tell that MakeChild leaves the trigger alone and UnChild is what
  // shows it.
  gm->Trigger->SetActive(false);
  gm->MakeChild();
  EXPECT_FALSE(Shown(gm->Trigger));
  gm->UnChild();
  EXPECT_TRUE(Shown(gm->Trigger));
}

}  // namespace
