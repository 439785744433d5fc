/*
 * Plays one conversation at a time from a queue of sentence pointers. StartDialogue copies the
 * conversation, queues its sentences and shows the first; each further DisplayNextSentence takes
 * one off the queue, and a call on the empty queue ends the conversation. Opening and closing both
 * go through Dialoging, which switches camera, controls and box together. The queue points into
 * currentDialogue, so the two have to be replaced together.
 */
#include "game/scripting/dialogue_manager.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/frame_dispatch.h"
#include "game/player/camera_manager.h"
#include "game/scripting/action_trigger.h"
#include "game/scripting/humanoid_behavior.h"
#include "game/scripting/timeline_manager.h"
#include "game/scripting/ui_manager.h"

namespace game {

namespace {

// Bytes of the UTF-8 code point that starts with `lead` (1 for a stray byte,
// so broken text still advances).
std::size_t CodePointLength(unsigned char lead) {
  // Tests run from the longest form down. The first byte of "é" is 0xC3, which gives 2; a
  // continuation byte such as 0xA9 falls through to 1.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

CameraManager* Cameras() { return CameraManager::Instance(); }

}  // namespace

std::string DialogueManager::TypedPrefix(const std::string& text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t n = 0; n < count && at < text.size(); ++n)
    at += CodePointLength(static_cast<unsigned char>(text[at]));
  // A last character that is cut short can push the position past the end, so it is clamped. For
  // "aé", three bytes long, a count of 1 gives one byte and a count of 2 gives all three.
  return text.substr(0, std::min(at, text.size()));
}

void DialogueManager::Awake() {
  ClaimInstance(this);
  if (InitFromGameManager) FrameDispatch::AddInit(engine::Callback<void()>(this, &DialogueManager::Init));
}

void DialogueManager::Start() {
  if (!InitFromGameManager) Init();
}

void DialogueManager::Init() {
  AllDialogues.clear();
  UI = UIManager::Instance();
  PlayBox("IsClose");
}

void DialogueManager::PlayBox(const char* id) {
  if (!DialogueBox) return;
  // A box without open and close animations simply shows and hides.
  if (!DialogueBox->GetComponent<engine::TweenAnimation>()) {
    DialogueBox->SetActive(std::string_view(id) == "IsOpen");
    return;
  }
  // Tweens still playing are completed first, so that opening and closing do not run over each
  // other.
  for (auto* tween : DialogueBox->GetComponents<engine::TweenAnimation>()) tween->CompletePlaying();
  if (auto* tween = DialogueBox->GetComponent<engine::TweenAnimation>()) tween->RestartById(id);
}

void DialogueManager::ResetCamera() {
  if (CameraManager* cameras = Cameras()) cameras->CameraResetBack();
}

// The running conversation gives way to a new one: its camera and frozen
// speaker are let go, but it did not end, so its end event stays silent.
void DialogueManager::ReleaseRunning() {
  if (!isDialoging || !currentDialogue) return;
  StopAllRoutines();
  if (Focus) {
    Focus->priority = 0;
    Focus->gameObject().SetActive(false);
  }
  if (currentDialogue->isKinematic) DialogueTrigger::SetSpeakerKinematic(*currentDialogue, false);
}

bool DialogueManager::StartDialogue(const Dialogues& d) {
  if (!d.Focus) {
    engine::Log::Error("There is No Focus For Dialogue");
    return false;
  }
  // Has to come before Focus and currentDialogue are overwritten below, since it works on the old
  // ones.
  ReleaseRunning();
  BlendModeStart = d.BlendModeStart;
  BlendModeEnd = d.BlendModeEnd;
  m_Character = d.Human;
  if (m_CharacterImage) {
    m_CharacterImage->sprite = d.CharacterImage;
    m_CharacterImage->gameObject().SetActive(!d.CharacterImage.empty());
  }
  // A private copy keeps the queued pointers valid whatever the caller does with its own
  // conversation afterwards.
  currentDialogue = std::make_shared<Dialogues>(d);
  Focus = d.Focus;
  filedOfView = d.FiledOfview;
  defaultState = d.AtEndDefaultState;
  // Uses Focus and filedOfView, so both are set above.
  Dialoging(true);
  engine::SetText(nameText, m_Character ? m_Character->CharacterName : std::string());
  AllDialogues.clear();
  for (const Dialogue& sentence : currentDialogue->dialogue) AllDialogues.push_back(&sentence);
  if (CameraManager* cameras = Cameras()) cameras->BlendModeChange(BlendModeStart);
  // A conversation without sentences finds the queue empty here and ends at once.
  DisplayNextSentence();
  return true;
}

void DialogueManager::DisplayNextSentence() {
  // Once ended, a late press of next must not end it a second time.
  if (!isDialoging) return;
  if (AllDialogues.empty()) {
    if (defaultState && m_Character) m_Character->SetDefaultState();
    EndDialogue();
    return;
  }
  // Stops the typing of the previous sentence, and with it a camera reset still waiting from an
  // earlier conversation.
  StopAllRoutines();
  std::shared_ptr<const Dialogues> keep = currentDialogue;  // events may start another one
  const Dialogue* sentence = AllDialogues.front();
  AllDialogues.pop_front();
  // Typing starts before the action and events run. If one of them opens another conversation,
  // that one stops this typing; in the reverse order the old sentence would be typed over the new
  // one.
  StartRoutine(TypeSentence(sentence->sentences));
  if (sentence->Actions) sentence->Actions->SetAction();
  sentence->TriggerEvents.Invoke();
}

void DialogueManager::EndDialogue() {
  // The end event may start another conversation and replace currentDialogue; this pointer keeps
  // the ending one alive until its event has returned.
  std::shared_ptr<const Dialogues> ending = currentDialogue;
  if (CameraManager* cameras = Cameras()) cameras->BlendModeChange(BlendModeEnd);
  Dialoging(false);
  ResetCamera();
  if (ending && ending->isKinematic) DialogueTrigger::SetSpeakerKinematic(*ending, false);
  if (ending) ending->DialogueEndEvent.Invoke();
  // The end event may have disabled this component, so the delayed reset starts only if it is
  // still active.
  if (IsActiveAndEnabled()) StartRoutine(ResetCameraLater());
}

engine::Routine DialogueManager::ResetCameraLater() {
  co_await engine::WaitForSeconds{0.05f};
  ResetCamera();
}

void DialogueManager::Dialoging(bool state) {
  isDialoging = state;
  if (Focus) {
    Focus->fieldOfView = filedOfView;
    Focus->gameObject().SetActive(state);
    Focus->priority = state ? 20 : 0;
  }
  // A cut-scene still playing keeps the controls; it gives them back itself.
  const TimelineManager* cutscenes = TimelineManager::Instance();
  if (UI && (state || !cutscenes || !cutscenes->IsTimelinePlaying)) UI->Focus(state);
  PlayBox(state ? "IsOpen" : "IsClose");
  if (!state) ResetCamera();
}

// The text is taken by value because the coroutine goes on after its caller has returned.
engine::Routine DialogueManager::TypeSentence(std::string sentence) {
  engine::SetText(dialogueText, "");
  for (std::size_t shown = 1; dialogueText; ++shown) {
    std::string typed = TypedPrefix(sentence, shown);
    dialogueText->text = typed;
    // Leaves in the same frame that completes the text; an empty sentence leaves on the first
    // pass.
    if (typed.size() >= sentence.size()) break;
    co_await engine::NextFrame{};
  }
}

}  // namespace game
