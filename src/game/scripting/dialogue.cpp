/*
 * Readies a conversation at scene start and passes it to the dialogue manager on request. Start
 * fills in the player as speaker only if none is set, and keeps the focus camera off until the
 * manager turns it on.
 */
#include "game/scripting/dialogue.h"

#include "engine/camera/virtual_camera.h"
#include "engine/physics/rigidbody.h"
#include "game/scripting/dialogue_manager.h"
#include "game/scripting/humanoid_behavior.h"
#include "game/player/player_control.h"

namespace game {

void DialogueTrigger::Start() {
  if (isPlayer && !dialogues.Human)
    if (engine::GameObject* player = PlayerObject())
      dialogues.Human = player->GetComponentInChildren<HumanoidBehavior>(true);
  if (dialogues.Focus) dialogues.Focus->gameObject().SetActive(false);
}

void DialogueTrigger::SetSpeakerKinematic(const Dialogues& d, bool kinematic) {
  if (!d.Human) return;
  if (auto* body = d.Human->GetComponentInParent<engine::Rigidbody>()) body->SetIsKinematic(kinematic);
}

void DialogueTrigger::TriggerDialogue() {
  DialogueManager* manager = DialogueManager::Instance();
  if (!manager) return;
  // A conversation the manager will refuse must not freeze its speaker.
  const bool freeze = isKinematic && dialogues.Focus;
  if (freeze) {
    // Set before StartDialogue copies the conversation, because the manager reads the flag from
    // its copy to decide whether to release the speaker.
    dialogues.isKinematic = true;
    SetSpeakerKinematic(dialogues, true);
  }
  manager->StartDialogue(dialogues);
}

}  // namespace game
