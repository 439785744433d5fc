// Conversations: typed one letter a frame under a focus camera at priority 20,
// advanced with next, ended with the camera reset twice, and the faults of
// refusing, replacing and over-pressing handled without leaving anything stuck.
#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/player/camera_rig_fixture.h"
#include "game/scripting/dialogue_manager.h"
#include "game/scripting/humanoid_behavior.h"
#include "game/scripting/timeline_manager.h"
#include "game/scripting/ui_manager.h"

namespace {

using game::DialogueManager;
using game::DialogueTrigger;

// Adds a UI, a dialogue manager and two speakers to the camera rig, whose orbit camera is used to
// observe the resets. The ended list holds the speaker's name once for each end event.
class DialogueTest : public camera_testing::CameraRigTest {
 protected:
  void Configure() override {
    ui = Create("UI").AddComponent<game::UIManager>();
    ui->InitFromGameManager = false;
    manager = Create("DialogueManager").AddComponent<DialogueManager>();
    manager->InitFromGameManager = false;
    manager->nameText = Create("Name").AddComponent<engine::Text>();
    manager->dialogueText = Create("Text").AddComponent<engine::Text>();
    manager->m_CharacterImage = Create("Portrait").AddComponent<engine::Image>();
    // The sentence counts matter: Guide has three, so the third next ends the conversation, while
    // Vet has one and ends on the first.
    guide = MakeTrigger("Guide", {"Hello", "Feed the lion", "Bye"});
    vet = MakeTrigger("Vet", {"Next patient"});
  }

  // Builds a speaker whose body, behavior and trigger share one object, with the focus camera on
  // an object of its own so that it can be switched on and off separately.
  DialogueTrigger* MakeTrigger(const std::string& name, std::vector<std::string> lines) {
    auto& npc = Create(name);
    npc.AddComponent<engine::Rigidbody>();
    auto* human = npc.AddComponent<game::HumanoidBehavior>();
    human->CharacterName = name;
    auto* trigger = npc.AddComponent<DialogueTrigger>();
    // Asks for the speaker's body to be held during the conversation, which is what Frozen checks.
    trigger->isKinematic = true;
    trigger->dialogues.Human = human;
    trigger->dialogues.Focus = Create(name + "Focus").AddComponent<engine::VirtualCamera>();
    trigger->dialogues.CharacterImage = "portrait-" + name;
    for (auto& line : lines) trigger->dialogues.dialogue.push_back({line, {}, {}});
    trigger->dialogues.DialogueEndEvent.AddListener([this, name] { ended.push_back(name); });
    return trigger;
  }
  const std::string& Shown() const { return manager->dialogueText->text; }
  engine::VirtualCamera& FocusOf(DialogueTrigger* t) const { return *t->dialogues.Focus; }
  // Reads the rigidbody and not the trigger's flag, so it tells whether the speaker is really held
  // at that moment.
  bool Frozen(DialogueTrigger* t) const {
    return t->GetComponent<engine::Rigidbody>()->IsKinematic();
  }

  game::UIManager* ui = nullptr;
  DialogueManager* manager = nullptr;
  DialogueTrigger* guide = nullptr;
  DialogueTrigger* vet = nullptr;
  std::vector<std::string> ended;
};

TEST_F(DialogueTest, TypesOneLetterPerFrameUnderTheFocusCamera) {
  EXPECT_FALSE(FocusOf(guide).gameObject().ActiveSelf()) << "focus cameras start off";
  guide->TriggerDialogue();
  // The first letter appears inside the call, before any frame has run.
  EXPECT_EQ(Shown(), "H");
  // Four frames complete the five letters of "Hello"; the fifth frame checks that the finished
  // text stays put.
  for (const char* expected : {"He", "Hel", "Hell", "Hello", "Hello"}) {
    RunFrames(1);
    EXPECT_EQ(Shown(), expected);
  }
  EXPECT_EQ(manager->nameText->text, "Guide");
  EXPECT_EQ(manager->m_CharacterImage->sprite, "portrait-Guide");
  EXPECT_TRUE(manager->m_CharacterImage->gameObject().ActiveSelf());
  EXPECT_EQ(FocusOf(guide).priority, 20);
  EXPECT_FLOAT_EQ(FocusOf(guide).fieldOfView, 22);
  EXPECT_TRUE(ui->isFocus) << "the gameplay controls are hidden";
  EXPECT_TRUE(Frozen(guide));
}

TEST_F(DialogueTest, NextCutsTheTypingAndTheLastNextEndsOnce) {
  guide->TriggerDialogue();
  RunFrames(2);
  // After two frames only "Hel" is shown. Next does not complete the sentence but goes straight to
  // the first letter of the following one.
  manager->DisplayNextSentence();
  EXPECT_EQ(Shown(), "F") << "next cuts the unfinished sentence";
  manager->DisplayNextSentence();
  // "B" is shown by the call itself, so two frames finish "Bye" and the third is spare.
  RunFrames(3);
  EXPECT_EQ(Shown(), "Bye");
  // No sentence is left, so this call ends the conversation: the end event fires, the focus camera
  // drops to priority 0 and goes off, and the speaker and controls are released.
  manager->DisplayNextSentence();
  EXPECT_EQ(ended, std::vector<std::string>{"Guide"});
  EXPECT_FALSE(manager->isDialoging);
  EXPECT_EQ(FocusOf(guide).priority, 0);
  EXPECT_FALSE(FocusOf(guide).gameObject().ActiveSelf());
  EXPECT_FALSE(Frozen(guide));
  EXPECT_FALSE(ui->isFocus);
  manager->DisplayNextSentence();
  manager->DisplayNextSentence();
  EXPECT_EQ(ended.size(), 1u) << "next after the end does not end it again";
}

TEST_F(DialogueTest, TheCameraIsResetAgainAfterFiftyMilliseconds) {
  // An empty list makes the conversation end within TriggerDialogue, so the time to the second
  // reset can be measured without any typing.
  guide->dialogues.dialogue.clear();
  guide->TriggerDialogue();  // no sentences: ends at once
  ASSERT_EQ(ended.size(), 1u);
  // The first reset is already done, so 99 is a marker only the second can wipe out. It survives
  // two frames and is gone after four, about 0.067 s.
  orbit->horizontalAxis.value = 99;
  RunFrames(2);  // 0.033 s
  EXPECT_FLOAT_EQ(orbit->horizontalAxis.value, 99);
  RunFrames(2);  // past 0.05 s
  EXPECT_NEAR(orbit->horizontalAxis.value, 0, 1e-3);
}

TEST_F(DialogueTest, AConversationWithoutFocusIsRefusedAndLeavesTheSpeakerFree) {
  // The refusal must leave nothing half started: no dialogue flag, no held body and no end event.
  guide->dialogues.Focus = nullptr;
  engine::LogCapture log;
  guide->TriggerDialogue();
  EXPECT_TRUE(log.Contains("There is No Focus For Dialogue"));
  EXPECT_FALSE(manager->isDialoging);
  EXPECT_FALSE(Frozen(guide));
  EXPECT_TRUE(ended.empty());
}

TEST_F(DialogueTest, ANewConversationReleasesTheRunningOneWithoutEndingIt) {
  guide->TriggerDialogue();
  RunFrames(2);
  // Starting Vet has to undo everything Guide holds, namely its camera, its priority and its body,
  // yet without firing Guide's end event, since listeners would take that as a finished
  // conversation.
  vet->TriggerDialogue();
  EXPECT_FALSE(FocusOf(guide).gameObject().ActiveSelf());
  EXPECT_EQ(FocusOf(guide).priority, 0);
  EXPECT_FALSE(Frozen(guide)) << "the replaced speaker walks again";
  EXPECT_TRUE(Frozen(vet));
  EXPECT_EQ(FocusOf(vet).priority, 20);
  EXPECT_TRUE(ended.empty()) << "the replaced conversation did not end";
  EXPECT_EQ(manager->nameText->text, "Vet");
  manager->DisplayNextSentence();
  EXPECT_EQ(ended, std::vector<std::string>{"Vet"});
}

// The length is counted in code points and not bytes: the string has 9 of them in 14 bytes. A
// prefix of 5 therefore takes 6 bytes, and cutting by bytes would split the accented letter.
// Lengths beyond the end give the whole text, and an empty string stays empty.
TEST(DialogueTypingTest, ShowsWholeCodePointsOnly) {
  const std::string text = "Zoo \xC3\xA9t\xC3\xA9 \xF0\x9F\xA6\x81";  // "Zoo été 🦁"
  EXPECT_EQ(DialogueManager::TypedPrefix(text, 5), "Zoo \xC3\xA9");
  EXPECT_EQ(DialogueManager::TypedPrefix(text, 8), "Zoo \xC3\xA9t\xC3\xA9 ");
  EXPECT_EQ(DialogueManager::TypedPrefix(text, 9), text);
  EXPECT_EQ(DialogueManager::TypedPrefix(text, 100), text);
  EXPECT_EQ(DialogueManager::TypedPrefix("", 3), "");
}

}  // namespace

namespace {

// Cut-scenes and conversations both hide the controls, and they may overlap in either order. The
// controls must come back only when the last of the two has ended.
TEST_F(DialogueTest, ACutSceneEndingDuringAConversationLeavesTheControlsWithIt) {
  auto* cutscenes = Create("TimelineManager").AddComponent<game::TimelineManager>();
  cutscenes->InitFromGameManager = false;
  RunFrames(1);
  cutscenes->isTimeLine(true);
  guide->TriggerDialogue();
  cutscenes->isTimeLine(false);
  EXPECT_TRUE(ui->isFocus) << "the conversation is still on screen";
  // The first two calls show the remaining sentences and the third ends the conversation.
  for (int i = 0; i < 3; ++i) manager->DisplayNextSentence();
  EXPECT_FALSE(ui->isFocus);
  // The other way round: a conversation ending inside a cut-scene.
  cutscenes->isTimeLine(true);
  vet->TriggerDialogue();
  manager->DisplayNextSentence();
  EXPECT_TRUE(ui->isFocus) << "the cut-scene still plays";
  cutscenes->isTimeLine(false);
  EXPECT_FALSE(ui->isFocus);
}

}  // namespace
