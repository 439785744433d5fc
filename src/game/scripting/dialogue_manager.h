// DialogueManager: the scene's one dialogue box. StartDialogue opens the box,
// puts the conversation's focus camera live (priority 20, its field of view),
// hides the gameplay controls and types the first sentence one code point per
// frame; DisplayNextSentence cuts the typing and shows the next one, and after
// the last it ends the conversation: the camera blends back, the speaker is
// released and the end event fires.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "game/core/instance.h"
#include "game/scripting/dialogue.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UIManager;

class DialogueManager : public engine::Component, public LookupInstance<DialogueManager> {
 public:
  bool InitFromGameManager = true;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> dialogueText;
  engine::Ref<engine::Image> m_CharacterImage;
  engine::Ref<engine::GameObject> DialogueBox;
  std::deque<const Dialogue*> AllDialogues;
  bool isDialoging = false;
  engine::Ref<engine::VirtualCamera> Focus;
  engine::Ref<UIManager> UI;
  float filedOfView = 22;
  bool defaultState = true;
  engine::Ref<HumanoidBehavior> m_Character;
  std::shared_ptr<const Dialogues> currentDialogue;
  engine::CameraBlend BlendModeStart{engine::CameraBlendStyle::EaseInOut, 2, {}};
  engine::CameraBlend BlendModeEnd{engine::CameraBlendStyle::EaseInOut, 2, {}};

  void Awake() override;
  void Start() override;

  void Init();
  // False when refused (no focus camera); nothing changes then.
  bool StartDialogue(const Dialogues& d);
  void DisplayNextSentence();
  void EndDialogue();

  // The code points of `text` typed after `count` frames (whole letters only).
  static std::string TypedPrefix(const std::string& text, std::size_t count);

 private:
  void Dialoging(bool state);
  void ReleaseRunning();
  engine::Routine TypeSentence(std::string sentence);
  engine::Routine ResetCameraLater();
  static void ResetCamera();
  void PlayBox(const char* id);

};

}  // namespace game
