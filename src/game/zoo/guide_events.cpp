/*
 * Drives the guide's steps from two stored flags per event name. Starting a step sets its active
 * flag and fires its start event; completing it sets the complete flag, clears the active one and
 * fires the completion event. Resuming is just starting again whatever is still flagged active, so
 * On_Event_Start listeners must cope with running once more.
 */
#include "game/zoo/guide_events.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"
#include "game/scripting/trigger_events.h"

namespace game {

void GuideEvent::ActivateEvent() { Store().SetInt(keys::GuideEventIsActive(EventName), 1); }

void GuideEvent::EventComplete() {
  // Completing twice (two scene events, a double press) runs the completion once.
  if (GetCompleteState()) return;
  // Both flags are written before the event fires, so a listener that completes or restarts this
  // step already finds it complete.
  Store().SetInt(keys::GuideEventComplete(EventName), 1);
  Store().SetInt(keys::GuideEventIsActive(EventName), 0);
  On_Event_Complete.Invoke();
  engine::Log::Info(EventName + " completed");
}

bool GuideEvent::GetActiveState() const {
  return Store().GetInt(keys::GuideEventIsActive(EventName)) == 1;
}

bool GuideEvent::GetCompleteState() const {
  return Store().GetInt(keys::GuideEventComplete(EventName)) == 1;
}

// Takes a position in GuideEvents, not an EventID, and the position must be in range.
void GuideEventsManager::StartAt(std::size_t index) {
  GuideEvent* event = GuideEvents[index].Get();
  if (!event) return;
  if (event->GetCompleteState()) {
    engine::Log::Info(event->EventName + " is complete");
    return;
  }
  event->ActivateEvent();
  event->On_Event_Start.Invoke();
  engine::Log::Info(event->EventName + " is not complete");
}

void GuideEventsManager::ActivateEvent(int Id) {
  // The loop does not stop at the first match: events sharing an id all start.
  for (std::size_t i = 0; i < GuideEvents.size(); ++i)
    if (GuideEvents[i] && GuideEvents[i]->EventID == Id) StartAt(i);
}

void GuideEventsManager::CheckIfGuideEventActive() {
  for (const auto& ref : GuideEvents) {
    GuideEvent* event = ref.Get();
    if (!event) continue;
    if (event->GetActiveState()) {
      ActivateEvent(event->EventID);
      engine::Log::Info(event->EventName + " is Active");
    } else {
      engine::Log::Info(event->EventName + " is not Active");
    }
  }
}

void GuideGotoPlayerEvents::AssignEvents_TriggerState(bool State) {
  engine::SetActive(Trigger, State);
  if (!CTE_Event) return;
  engine::Ref<GuideGotoPlayerEvents> self(this);
  // Clearing first keeps repeated arming from stacking listeners, which would fire the step
  // several times for one arrival.
  CTE_Event->EnterEvent.RemoveAllListeners();
  CTE_Event->EnterEvent.AddListener([self] {
    if (self) self->OnAI_ReachPlayer.Invoke();
  });
}

void GuideGotoPlayerEvents::RemoveEvents_TriggerState(bool State) {
  if (CTE_Event) CTE_Event->EnterEvent.RemoveAllListeners();
  engine::SetActive(Trigger, State);
  engine::Log::Info("NPC dialogur Trigger Deavtivated");
}

}  // namespace game
