/*
 * Lends a button to this component by adding a click listener stamped with an assignment number.
 * AssignEvents empties the click list first, while AssignCustomEvent adds to what is already
 * there. Both raise the number, so of this component's listeners only the newest still acts.
 */
#include "game/scripting/button_events_assign.h"

#include "engine/ui/button.h"
#include "game/scripting/conditional_trigger_events.h"
#include "game/scripting/ui_manager.h"

namespace game {

engine::Button* ButtonEventsAssign::TakeButton() {
  if (!Button)
    if (UIManager* ui = UIManager::Instance()) Button = ui->ActionButton;
  return Button.Get();
}

void ButtonEventsAssign::AddPressListener(engine::Button& button) {
  engine::Ref<ButtonEventsAssign> self(this);
  const std::uint64_t assignment = ++assignment_;
  // The listener can outlive this component, hence the check of self. The number is captured by
  // value: after a second assignment the first listener holds 1 while assignment_ is 2, so a press
  // runs Events once, not twice.
  button.onClick.AddListener([self, assignment] {
    if (self && self->assignment_ == assignment) self->Events();
  });
}

void ButtonEventsAssign::AssignEvents() {
  engine::Button* button = TakeButton();
  if (!button) return;
  button->gameObject().SetActive(true);
  button->onClick.RemoveAllListeners();
  AddPressListener(*button);
}

void ButtonEventsAssign::AssignCustomEvent() {
  engine::Button* button = TakeButton();
  if (!button) return;
  button->gameObject().SetActive(true);
  AddPressListener(*button);
}

void ButtonEventsAssign::RemoveCustomEvent() {
  engine::Button* button = TakeButton();
  if (!button) return;
  button->gameObject().SetActive(false);
  // Raising the number silences this component's listener and leaves other listeners on the button
  // in place.
  ++assignment_;
}

void ButtonEventsAssign::CancelEvents() {
  if (DonotDestroyButton) return;
  engine::Button* button = TakeButton();
  if (!button) return;
  button->gameObject().SetActive(false);
  button->onClick.RemoveAllListeners();
}

void ButtonEventsAssign::Events() {
  OnButtonClick.Invoke();
  if (ConditionalEvents) ConditionalEvents->OnEvent();
  // Events is public and may run before a button was taken, so Button can be empty here.
  if (Button) {
    Button->onClick.RemoveAllListeners();
    Button->gameObject().SetActive(false);
  }
}

void ButtonEventsAssign::AddConditionalEvent(ConditionalTriggerEvents* events) {
  ConditionalEvents = events;
}

void ButtonEventsAssign::RemoveConditionalEvent() { ConditionalEvents = nullptr; }

void ButtonEventsAssign::SetButtonVisible(bool visible) {
  if (engine::Button* button = TakeButton()) button->gameObject().SetActive(visible);
}

}  // namespace game
