// The guide's story steps. A GuideEvent has an id and a name (the key prefix
// of its "IsActive" and "Complete" flags), starts once unless complete and is
// resumed after a restart; GuideEventsManager starts events by id and resumes
// the running ones at zoo start. GuideGotoPlayerEvents arms the volume around
// the keeper so that the guide's arrival fires the step's events.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "game/core/instance.h"

namespace game {

class CustomTriggerEnterEvent;

class GuideEvent : public engine::Component {
 public:
  int EventID = 0;
  std::string EventName;
  engine::SceneEvent<> On_Event_Start;
  engine::SceneEvent<> On_Event_Complete;

  void ActivateEvent();
  void EventComplete();
  bool GetActiveState() const;
  bool GetCompleteState() const;
};

class GuideEventsManager : public engine::Component, public LookupInstance<GuideEventsManager> {
 public:
  std::vector<engine::Ref<GuideEvent>> GuideEvents;

  void Awake() override { ClaimInstance(this); }

  void ActivateEvent(int Id);
  void CheckIfGuideEventActive();

 private:
  void StartAt(std::size_t index);
};

class GuideGotoPlayerEvents : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Trigger;
  engine::Ref<CustomTriggerEnterEvent> CTE_Event;
  engine::SceneEvent<> OnAI_ReachPlayer;

  void AssignEvents_TriggerState(bool State);
  void RemoveEvents_TriggerState(bool State);
};

}  // namespace game
