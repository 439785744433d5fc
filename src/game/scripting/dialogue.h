// Conversations: a Dialogue is one sentence (its text, an optional action of
// the speaker and events), Dialogues one conversation with its speaker,
// portrait, focus camera and end event. A DialogueTrigger holds a
// conversation in the scene and hands it to the DialogueManager, which types
// it out in the dialogue box (dialogue_manager.h).
#pragma once

#include <string>
#include <vector>

#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class ActionTrigger;
class HumanoidBehavior;

struct Dialogue {
  std::string sentences;
  engine::Ref<ActionTrigger> Actions;
  engine::SceneEvent<> TriggerEvents;
};

struct Dialogues {
  engine::Ref<HumanoidBehavior> Human;
  std::string CharacterImage;  // portrait sprite; empty: no portrait
  bool AtEndDefaultState = true;
  std::vector<Dialogue> dialogue;
  engine::SceneEvent<> DialogueEndEvent;
  engine::Ref<engine::VirtualCamera> Focus;
  float FiledOfview = 22;
  engine::CameraBlend BlendModeStart{engine::CameraBlendStyle::EaseInOut, 2, {}};
  engine::CameraBlend BlendModeEnd{engine::CameraBlendStyle::EaseInOut, 2, {}};
  bool isKinematic = false;
};

class DialogueTrigger : public engine::Component {
 public:
  bool isPlayer = false;
  bool isKinematic = false;
  Dialogues dialogues;

  void Start() override;
  void TriggerDialogue();
  // Freezes or releases the speaker's rigid body (found on the speaker or above).
  static void SetSpeakerKinematic(const Dialogues& d, bool kinematic);
};

}  // namespace game
