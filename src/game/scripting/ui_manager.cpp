/*
 * Drives the HUD from the isFocus flag: Focus sets it, and the per-frame tick moves the widget
 * groups' alpha towards hidden or shown. Init runs either from the frame dispatcher's
 * initialisation list or from Start, as InitFromGameManager chooses. The tick is registered while
 * the component is enabled and taken off when it is disabled.
 */
#include "game/scripting/ui_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_group.h"
#include "game/core/frame_dispatch.h"
#include "game/scripting/activity_manager.h"
#include "game/scripting/instance_manager.h"
#include "game/player/player_control.h"

namespace game {

// Registration happens in Awake because GameManager runs the initialisation list from its Start; a
// callback added after that run would miss it.
void UIManager::Awake() {
  ClaimInstance(this);
  if (InitFromGameManager) FrameDispatch::AddInit(engine::Callback<void()>(this, &UIManager::Init));
}

void UIManager::Start() {
  if (!InitFromGameManager) Init();
}

// The controls begin at alpha 0 and, while isFocus is false, the tick fades them in over the first
// second.
void UIManager::Init() {
  gameManager = FrameDispatch::Current();
  if (ControlsGroup) ControlsGroup->alpha = 0;
  if (ActionButton) ActionButton->gameObject().SetActive(false);
}

// A true focus takes control away from the player. Input is cut at once through interactable,
// while the alpha follows gradually in HudFader.
void UIManager::Focus(bool focus) {
  isFocus = focus;
  SetPlayerControl(!focus);
  if (ControlsGroup) ControlsGroup->interactable = !focus;
  if (HUDGroup) HUDGroup->interactable = !focus;
}

// Coins is only displayed here, 50 giving "X50"; this method credits nothing.
void UIManager::MissionComplete(int Coins) {
  SetActive(MissionCompletePanel, true);
  if (ActivityManager* activities = ActivityManager::Instance()) activities->NexActivityUnlock();
  if (MissionRewardTxt) MissionRewardTxt->text = "X" + std::to_string(Coins);
  Focus(true);
}

void UIManager::MissionFailed() {
  SetActive(MissionFailedPanel, true);
  Focus(true);
}

void UIManager::ChangeToDriveMode(bool isDrive) {
  for (const auto& controls : PlayerControls) SetActive(controls, !isDrive);
  for (const auto& controls : CarControls) SetActive(controls, isDrive);
}

// The amount is the alpha to reach, not the step. One call moves by the frame time, so going from
// 1 towards 0 in a 0.02 second frame gives 0.98 and the caller has to repeat it.
void UIManager::HUDFADE(float amount) {
  if (!HUDIndicatorGroup) return;
  HUDIndicatorGroup->alpha =
      engine::MoveTowards(HUDIndicatorGroup->alpha, amount, engine::Time::DeltaTime());
}

void UIManager::ChangeHint(const std::string& str) {
  if (HintTxt) HintTxt->text = str;
  if (HintPanel) HintPanel->RestartById("Open");
}

// Shows the InstanceManager's canvas, whereas TimelineCanvasHandle switches the reference held
// here, which is filled in after the environment has loaded.
void UIManager::Resume() {
  if (InstanceManager* scene = InstanceManager::Instance()) SetActive(scene->TimelineCanvas, true);
}

void UIManager::TimelineCanvasHandle(bool State) { SetActive(TimelineCanvas, State); }

void UIManager::PressButton() {
  if (!ButtonSound) return;
  if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(ButtonSound);
}

void UIManager::InputRIgState(bool state) {
  if (inputRig) inputRig->SetEnabled(state);
}

void UIManager::AddUpdate() {
  FrameDispatch::AddTick(engine::Callback<void()>(this, &UIManager::TickUpdate));
}

// Built from the same object and method as in AddUpdate, so that it names the same tick entry.
void UIManager::RemoveUpdate() {
  FrameDispatch::RemoveTick(engine::Callback<void()>(this, &UIManager::TickUpdate));
}

// A full fade takes one second whatever the frame rate.
void UIManager::HudFader() {
  // The frame time in seconds is the alpha step: a quarter of a second after focus is taken, a
  // group that stood at 1 is at 0.75.
  const float target = isFocus ? 0.0f : 1.0f;
  const float step = engine::Time::DeltaTime();
  for (engine::WidgetGroup* group : {ControlsGroup.Get(), HUDIndicatorGroup.Get(), HUDGroup.Get()})
    if (group) group->alpha = engine::MoveTowards(group->alpha, target, step);
}

}  // namespace game
