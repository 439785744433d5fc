// TriggerEvents: the scene's trigger volume. A tagged collider entering fires
// EnterEvent and the attached conditional list (skipped, when asked, while the
// player is an animal); leaving fires ExitEvent, the conditional exit list and
// shows or hides the action button of a ButtonEventsAssign on the same object.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace game {

class ConditionalTriggerEvents;

class TriggerEvents : public engine::Component {
 public:
  bool DonotRemoveButtonOnExit = false;
  std::vector<std::string> TriggerTags{"Player"};
  bool CheckIsAnimalState = false;
  engine::SceneEvent<> EnterEvent;
  engine::SceneEvent<> ExitEvent;
  // Every physics step a tagged collider stays inside (a tool held on a spot).
  engine::SceneEvent<> StayEvent;
  engine::Ref<ConditionalTriggerEvents> OnEnterConditionalEvents;
  engine::Ref<ConditionalTriggerEvents> OnExitConditionalEvents;
  bool OnExitButtonOff = true;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  void AddOnEnterConditionalEvent(ConditionalTriggerEvents* events);
  void AddOnExitConditionalEvent(ConditionalTriggerEvents* events);
  void RemoveOnEnterConditionalEvent();
  void RemoveOnExitConditionalEvent();
};

// The same volume for places where the animal state never matters; leaving it
// always hides the action button.
class CustomTriggerEnterEvent : public engine::Component {
 public:
  std::vector<std::string> TriggerTags{"Player"};
  engine::SceneEvent<> EnterEvent;
  engine::SceneEvent<> ExitEvent;
  engine::Ref<ConditionalTriggerEvents> OnEnterConditionalEvents;
  engine::Ref<ConditionalTriggerEvents> OnExitConditionalEvents;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void AddOnEnterConditionalEvent(ConditionalTriggerEvents* events);
  void AddOnExitConditionalEvent(ConditionalTriggerEvents* events);
  void RemoveOnEnterConditionalEvent();
  void RemoveOnExitConditionalEvent();
};

// Carries what enters along with it (a lift, a boat): the collider's object
// becomes a child of this object until it leaves again.
class MakeChildEvent : public engine::Component {
 public:
  std::vector<std::string> TriggerTags{"Player"};
  engine::SceneEvent<> EnterEvent;
  engine::SceneEvent<> ExitEvent;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
