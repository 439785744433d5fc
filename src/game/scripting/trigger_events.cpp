/*
 * Turns physics trigger contacts into scene events, filtered by the other object's tags. Each
 * handler asks MatchingTagCount for a number and repeats its reactions that many times. Enter and
 * exit in the first two classes also run an optional conditional event, held in a single slot that
 * can be swapped at run time, and on exit they may change the visibility of a button found on the
 * same object.
 */
#include "game/scripting/trigger_events.h"

#include "engine/physics/collider.h"
#include "game/session/game_manager.h"
#include "game/scripting/button_events_assign.h"
#include "game/scripting/conditional_trigger_events.h"
#include "game/scripting/trigger_tags.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

static void RunIfAttached(const engine::Ref<ConditionalTriggerEvents>& events) {
  if (events) events->OnEvent();
}

// Without a progress manager the answer is false, so conditional events are not held back.
static bool PlayerIsAnimal() {
  GameProgressManager* progress = GameProgressManager::Instance();
  return progress && progress->GetIsAnimalState();
}

void TriggerEvents::OnTriggerEnter(engine::Collider& other) {
  // A driven car ends its drive in any volume, whatever the tags.
  if (other.gameObject().Tag() == "Car") {
    if (GameManager* gm = GameManager::Instance(); gm && gm->Driving()) {
      gm->ChangeToDriveMode(false);
      gm->UnChild();
    }
  }
  // The result is a repeat count, not a yes or no: 2 runs the enter reactions twice, and 0 runs
  // none.
  const int matches = MatchingTagCount(TriggerTags, other.gameObject());
  for (int i = 0; i < matches; ++i) {
    EnterEvent.Invoke();
    // Only the conditional event is withheld from an animal player; EnterEvent has already run.
    // The state is read after it, so a listener that changes the state affects this test.
    if (!(CheckIsAnimalState && PlayerIsAnimal())) RunIfAttached(OnEnterConditionalEvents);
  }
}

void TriggerEvents::OnTriggerStay(engine::Collider& other) {
  const int matches = MatchingTagCount(TriggerTags, other.gameObject());
  for (int i = 0; i < matches; ++i) StayEvent.Invoke();
}

void TriggerEvents::OnTriggerExit(engine::Collider& other) {
  const int matches = MatchingTagCount(TriggerTags, other.gameObject());
  for (int i = 0; i < matches; ++i) {
    ExitEvent.Invoke();
    RunIfAttached(OnExitConditionalEvents);
    ButtonEventsAssign* assign = GetComponent<ButtonEventsAssign>();
    // OnExitButtonOff decides whether the button is touched, and the other flag becomes its
    // visibility: true shows it, false hides it.
    if (assign && OnExitButtonOff) assign->SetButtonVisible(DonotRemoveButtonOnExit);
  }
}

// There is one slot, so adding replaces the earlier event, and passing null empties it.
void TriggerEvents::AddOnEnterConditionalEvent(ConditionalTriggerEvents* events) {
  OnEnterConditionalEvents = events;
}
void TriggerEvents::AddOnExitConditionalEvent(ConditionalTriggerEvents* events) {
  OnExitConditionalEvents = events;
}
void TriggerEvents::RemoveOnEnterConditionalEvent() { OnEnterConditionalEvents = nullptr; }
void TriggerEvents::RemoveOnExitConditionalEvent() { OnExitConditionalEvents = nullptr; }

// Works like TriggerEvents but without the car handling, the animal check or a stay event.
void CustomTriggerEnterEvent::OnTriggerEnter(engine::Collider& other) {
  const int matches = MatchingTagCount(TriggerTags, other.gameObject());
  for (int i = 0; i < matches; ++i) {
    EnterEvent.Invoke();
    RunIfAttached(OnEnterConditionalEvents);
  }
}

void CustomTriggerEnterEvent::OnTriggerExit(engine::Collider& other) {
  const int matches = MatchingTagCount(TriggerTags, other.gameObject());
  for (int i = 0; i < matches; ++i) {
    ExitEvent.Invoke();
    RunIfAttached(OnExitConditionalEvents);
    // Hidden on every matching exit, with no flags to keep it.
    if (ButtonEventsAssign* assign = GetComponent<ButtonEventsAssign>())
      assign->SetButtonVisible(false);
  }
}

void CustomTriggerEnterEvent::AddOnEnterConditionalEvent(ConditionalTriggerEvents* events) {
  OnEnterConditionalEvents = events;
}
void CustomTriggerEnterEvent::AddOnExitConditionalEvent(ConditionalTriggerEvents* events) {
  OnExitConditionalEvents = events;
}
void CustomTriggerEnterEvent::RemoveOnEnterConditionalEvent() {
  OnEnterConditionalEvents = nullptr;
}
void CustomTriggerEnterEvent::RemoveOnExitConditionalEvent() { OnExitConditionalEvents = nullptr; }

void MakeChildEvent::OnTriggerEnter(engine::Collider& other) {
  const int matches = MatchingTagCount(TriggerTags, other.gameObject());
  for (int i = 0; i < matches; ++i) {
    // Parented before the event, so listeners already find the object under this one.
    other.gameObject().transform().SetParent(&transform(), true);
    EnterEvent.Invoke();
  }
}

void MakeChildEvent::OnTriggerExit(engine::Collider& other) {
  const int matches = MatchingTagCount(TriggerTags, other.gameObject());
  for (int i = 0; i < matches; ++i) {
    // The object goes to the top level, not back to the parent it had before entering.
    other.gameObject().transform().SetParent(nullptr, true);
    ExitEvent.Invoke();
  }
}

}  // namespace game
