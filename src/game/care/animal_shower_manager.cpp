/*
 * Runs the activity as a small state machine over _stepCount and Showering. Initialize sizes the
 * per-point amounts and must come before UseItem, which refuses an index beyond them. Each press
 * of Continue raises the count, so it reads 1 while spraying, 2 while scrubbing and 3 while
 * rinsing. UseItem adds a contact to one point, the overall amount is recalculated, and a finished
 * step goes through WaterStepDone or FoamStepDone, which flip Showering, to StepComplete, which
 * shows Continue again.
 */
#include "game/care/animal_shower_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/element_at.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/care/drag_interactions.h"
#include "game/player/player_control.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

namespace {

// Points, their sliders and both overall bars share the scale from 0 to 100.
constexpr float kFull = 100;

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}
template <class T>
void ShowWidget(const engine::Ref<T>& widget, bool visible) {
  if (widget) widget->gameObject().SetActive(visible);
}
void Rate(const AnimalShowerManager::Particles& p, float rate) {
  if (p) p->emission.rateOverTime = rate;
}
// A particle system's first child system (the foam's denser core).
engine::ParticleSystem* FirstChild(const AnimalShowerManager::Particles& p) {
  if (!p || p->transform().ChildCount() == 0) return nullptr;
  return p->transform().GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>();
}
void ResetBar(const engine::Ref<engine::Slider>& bar, bool visible) {
  if (!bar) return;
  bar->SetRange(0, kFull);
  bar->SetValue(0);
  bar->gameObject().SetActive(visible);
}

}  // namespace

// Checks list lengths only and reports each mismatch in one pass. An empty entry inside a list
// passes, which is why the code below tests references before use.
bool AnimalShowerManager::ValidateSceneData(engine::Scene& scene) const {
  bool sound = true;
  const std::size_t points = TriggerPoints.size();
  auto need = [&](std::size_t size, const char* list, std::size_t wanted, bool atLeast) {
    if (atLeast ? size >= wanted : size == wanted) return;
    scene.ReportDataError("AnimalShowerManager '" + gameObject().Name() + "' has " + std::to_string(size) + " " +
                          list + (atLeast ? " for at least " : " for ") + std::to_string(wanted));
    sound = false;
  };
  need(points, "touch points", 1, true);
  // UseItem indexes the foam and trickle lists directly with the touch point's number, so their
  // lengths must equal the number of points.
  need(Bubbles.size(), "foam particle systems", points, false);
  need(WaterTrickle.size(), "water trickles", points, false);
  need(TriggerSliders.size(), "touch point sliders", points, false);
  // ShowerParticleState takes entry 2 as the foam, and PlayClip is called with 0 to 3, hence the
  // minimum lengths of 3 and 4.
  need(WaterHoseParticle.size(), "tool particle systems", 3, true);
  need(SFX_Clips.size(), "effect clips", 4, true);
  return sound;
}

void AnimalShowerManager::Initialize() {
  OnShowerActivityStart.Invoke();
  // Starting over from zero also clears the amounts that the rinse leaves full at the end of an
  // earlier run.
  ShowerAmount.assign(TriggerPoints.size(), 0);
  BubbleAmount.assign(TriggerPoints.size(), 0);
  for (const auto& slider : TriggerSliders)
    if (slider) {
      slider->SetRange(0, kFull);
      slider->SetValue(0);
    }
  Show(ShowerCamera, true);
  _mainShowerAmount = _mainBubbleAmount = 0;
  ResetBar(ShowerBar, true);
  ResetBar(BubbleBar, false);
  Showering = true;
  _stepCount = 0;
  Instruction_Box(true);
  InstructionBoxText(EnclosureTitle + " IS READY FOR A BATH");
  if (Continue) {
    // Without this, a second Initialize would leave two listeners, and one press would advance two
    // steps.
    Continue->onClick.RemoveAllListeners();
    Continue->onClick.AddListener(this, &AnimalShowerManager::StartNextStep);
    ShowWidget(Continue, true);
  }
}

void AnimalShowerManager::StartNextStep() {
  ToolCollider(true);
  ShowWidget(Continue, false);
  // The switch sees the count before the increment, and everything that runs later sees it after:
  // the first press takes case 0 and leaves 1.
  switch (_stepCount++) {
    case 0:
      InstructionBoxText("SPRAY SOME WATER FIRST");
      ActivateTriggerPoints(true);
      Show(ShowerAndSponge, true);
      break;
    case 1:
      InstructionBoxText("SCRUBBING TIME");
      ShowWidget(BubbleBar, true);
      ActivateTriggerPoints(true);
      break;
    case 2:
      InstructionBoxText("WASH OFF THE BUBBLES");
      ShowWidget(ShowerBar, true);
      ShowWidget(BubbleBar, false);
      ActivateTriggerPoints(true);
      break;
    // The fourth press finds 3 here, closes the activity and leaves 4, a count at which UseItem no
    // longer finishes a step.
    default:
      Instruction_Box(false);
      Rate(SparkleShine, 0);
      Confetti(false);
      if (SFX_Audio) SFX_Audio->Stop();
      OnShowerActivityComplete.Invoke();
      if (GameProgressManager* zoo = GameProgressManager::Instance()) zoo->ActivateHoverboard(false);
      SwitchKeeperToHuman();
      if (GameProgressManager* zoo = GameProgressManager::Instance()) zoo->PathActive(true);
      break;
  }
}

// An empty list counts as not full, although all_of alone would return true for it.
bool AnimalShowerManager::AllFull(const std::vector<float>& amounts) const {
  return !amounts.empty() && std::all_of(amounts.begin(), amounts.end(), [](float v) { return v >= kFull; });
}

// Handles one contact with one touch point. Showering decides whether it adds water or foam; the
// step count decides which particles respond. A point that is already full plays its clip and is
// switched off instead of being filled further.
void AnimalShowerManager::UseItem(int index) {
  if (index < 0 || index >= static_cast<int>(ShowerAmount.size())) {
    engine::Log::Warning("AnimalShowerManager '" + Name() + "': no touch point " + std::to_string(index));
    return;
  }
  const std::size_t i = static_cast<std::size_t>(index);
  // Showering turns true as soon as scrubbing ends, while the count stays 2 until Continue is
  // pressed. The test against 2 below keeps a contact in that gap from ending a water step.
  const bool working = _stepCount >= 1 && _stepCount <= 3;
  if (Showering) {
    if (ShowerAmount[i] >= kFull) {
      PlayClip(0);
      DeactivateTriggerPoint(index);
      // Every point full but the lagging average short of 99: this contact
      // finishes the step instead of leaving the player stuck.
      if (working && _stepCount != 2 && AllFull(ShowerAmount)) WaterStepDone();
      return;
    }
    ShowerAmount[i] += ShowerIncrementRate;
    if (auto* slider = engine::ObjectAt(TriggerSliders, index)) slider->SetValue(ShowerAmount[i]);
    // The rinse removes a point's foam on its first contact, not in proportion to the water.
    if (_stepCount == 3) {
      Rate(Bubbles[i], 0);
      if (engine::ParticleSystem* core = FirstChild(Bubbles[i])) core->emission.rateOverTime = 0;
    } else if (_stepCount == 1) {
      // The trickle grows with the point: an amount of 60 gives a rate of 2.
      Rate(WaterTrickle[i], ShowerAmount[i] / 30);
    }
    CalculateMainShowerAmount();
    return;
  }
  PlayClip(3);
  if (BubbleAmount[i] < kFull) {
    BubbleAmount[i] += BubblesIncrementrate;
    if (auto* slider = engine::ObjectAt(TriggerSliders, index)) slider->SetValue(BubbleAmount[i]);
    if (_stepCount == 2 && Bubbles[i]) {
      Bubbles[i]->main.startLifetime = 8;
      // At an amount of 60 the foam emits at 30 and its core at 12.
      Rate(Bubbles[i], BubbleAmount[i] * 0.5f);
      if (engine::ParticleSystem* core = FirstChild(Bubbles[i])) core->emission.rateOverTime = BubbleAmount[i] / 5;
    }
    CalculateMainBubbleAmount();
    return;
  }
  PlayClip(0);
  Rate(WaterTrickle[i], 0);
  DeactivateTriggerPoint(index);
  // Same way out as for water: with all points full, the contact ends the step even if the overall
  // foam is still at 99 or below. The count must be 2 because Showering is already false between
  // the end of spraying and the next press.
  if (_stepCount == 2 && AllFull(BubbleAmount)) FoamStepDone();
}

// The average of the previous overall value and every point: it lags behind.
void AnimalShowerManager::CalculateMainShowerAmount() {
  // A previous value of 30 with points at 100 and 40 gives (30 + 100 + 40) / 3, about 56.7, where
  // the plain average would be 70.
  for (float& v : ShowerAmount) {
    // The loop variable is a reference, so the stored point itself snaps to 100: 99.5 rises to it
    // and 101 drops to it. UseItem's test for a full point then succeeds on the next contact.
    if (v > 99) v = kFull;
    _mainShowerAmount += v;
  }
  _mainShowerAmount /= static_cast<float>(ShowerAmount.size() + 1);
  SetShowerSliderAmount(_mainShowerAmount);
  if (_mainShowerAmount > 99) WaterStepDone();
}

void AnimalShowerManager::CalculateMainBubbleAmount() {
  for (float& v : BubbleAmount) {
    if (v > 99) v = kFull;
    _mainBubbleAmount += v;
  }
  _mainBubbleAmount /= static_cast<float>(BubbleAmount.size() + 1);
  SetBubbleSliderAmount(_mainBubbleAmount);
  if (_mainBubbleAmount > 99) FoamStepDone();
}

// Ends both the spraying and the rinse. The count is still that of the finished step here, and
// ShowerParticleState and StepComplete rely on it to choose what to switch off.
void AnimalShowerManager::WaterStepDone() {
  ShowerSpongeUseState(false);
  Showering = false;
  ShowerParticleState(false);
  ActivateTriggerPoints(false);
  if (ShowerAudio) ShowerAudio->SetVolume(0);
  StepComplete();
}

void AnimalShowerManager::FoamStepDone() {
  ShowerSpongeUseState(false);
  // The next contacts count as water again, for the rinse.
  Showering = true;
  ShowerParticleState(false);
  ActivateTriggerPoints(false);
  for (const auto& trickle : WaterTrickle) Rate(trickle, 0);
  StepComplete();
}

// Announces the finished step and prepares the next one. The count is not changed here; only
// StartNextStep raises it, so the activity waits for Continue.
void AnimalShowerManager::StepComplete() {
  PlayClip(1);
  ToolCollider(false);
  if (_stepCount == 3) {
    Confetti(true);
    // Uses the same audio source as the clip started above, so this clip takes its place.
    PlayClip(2);
    InstructionBoxText(EnclosureTitle + " ALL CLEAN");
    Rate(SparkleShine, 10);
    if (SparkleShine) SparkleShine->gameObject().SetActive(true);
    _mainShowerAmount = 0;
    ResetBar(ShowerBar, false);
  } else if (_stepCount == 2) {
    InstructionBoxText("SCRUBBING COMPLETE");
    std::fill(BubbleAmount.begin(), BubbleAmount.end(), 0.0f);
    _mainBubbleAmount = 0;
    ResetBar(BubbleBar, false);
    Show(Sponge, false);
    Show(Shower, true);
  } else if (_stepCount == 1) {
    InstructionBoxText("YAYY! SHOWERING COMPLETE");
    // The rinse fills the same amounts again, so they must go back to zero; left full, the first
    // rinse contact would end the step.
    std::fill(ShowerAmount.begin(), ShowerAmount.end(), 0.0f);
    _mainShowerAmount = 0;
    ResetBar(ShowerBar, false);
    Show(Shower, false);
    Show(Sponge, true);
  }
  ShowWidget(Continue, true);
}

// Switches the tool's particles for the current step and does nothing at a count outside 1 to 3.
// With three systems, the water loop drives only entry 0 and the foam loop only entry 2.
void AnimalShowerManager::ShowerParticleState(bool state) {
  // Kept signed so that n - 3 goes negative for a short list and the loop is skipped, where an
  // unsigned size would wrap round.
  const int n = static_cast<int>(WaterHoseParticle.size());
  auto hose = [&](int i) { return engine::ObjectAt(WaterHoseParticle, i); };
  if (_stepCount == 1 || _stepCount == 3) {
    if (auto* foam = hose(2)) foam->gameObject().SetActive(false);
    for (int i = 0; i <= n - 3; ++i)
      if (auto* jet = hose(i)) {
        jet->emission.rateOverTime = state ? 100 : 0;
        jet->emission.rateOverDistance = 0;
      }
  } else if (_stepCount == 2) {
    if (auto* foam = hose(2)) foam->gameObject().SetActive(true);
    for (int i = 2; i < n; ++i)
      if (auto* foam = hose(i)) {
        foam->main.startLifetime = state ? 8 : 0;
        foam->emission.rateOverTime = state ? 10 : 0;
        foam->emission.rateOverDistance = 0;
      }
  }
}

void AnimalShowerManager::InscreaseAudio(engine::AudioSource& source) {
  if (ShowerAudio) {
    ShowerAudio->SetVolume(1);
    ShowerAudio->SetVolume(0);
  }
  if (Showering) StartRoutine(AudioLerp(&source, 1));
}

void AnimalShowerManager::DecreaseAudio(engine::AudioSource& source) {
  if (Showering) StartRoutine(AudioLerp(&source, 0));
}

// The source is taken by value because a coroutine outlives the call that starts it; the Ref is
// tested again after each wait in case the source has gone.
engine::Routine AnimalShowerManager::AudioLerp(engine::Ref<engine::AudioSource> source, float volume) {
  do {
    co_await engine::NextFrame{};
    if (!source) co_return;
    // Sets the whole volume at once on the next frame. The loop repeats only while the source
    // reports a different value.
    source->SetVolume(std::clamp(volume, 0.0f, 1.0f));
  } while (source && source->Volume() != std::clamp(volume, 0.0f, 1.0f));
}

void AnimalShowerManager::DeactivateTriggerPoint(int index) {
  if (auto* point = engine::ObjectAt(TriggerPoints, index)) point->SetActive(false);
}

// Activating brings back points that were switched off one by one as they filled. Deactivating
// also empties their sliders, so the next step shows them at zero.
void AnimalShowerManager::ActivateTriggerPoints(bool active) {
  for (const auto& point : TriggerPoints) Show(point, active);
  if (!active)
    for (const auto& slider : TriggerSliders)
      if (slider) slider->SetValue(0);
}

void AnimalShowerManager::ShowerSpongeUseState(bool state) {
  if (!ShowerAndSponge) return;
  // Ending the use cuts off a drag in progress, and the tool glides back to its resting place.
  if (auto* drag = ShowerAndSponge->GetComponent<DragObject>()) drag->InUseState(state);
}

void AnimalShowerManager::Confetti(bool state) {
  for (const auto& confetti : ConfettiBlast) {
    if (!confetti) continue;
    confetti->gameObject().SetActive(state);
    if (state) confetti->Play(); else confetti->Stop();
  }
}

void AnimalShowerManager::Instruction_Box(bool state) { Show(InstructionBox, state); }
void AnimalShowerManager::InstructionBoxText(const std::string& text) {
  engine::Log::Info("Shower: " + text);
  if (InstructionText) InstructionText->text = text;
}
void AnimalShowerManager::SetShowerSliderAmount(float amount) {
  if (ShowerBar) ShowerBar->SetValue(amount);
}
void AnimalShowerManager::SetBubbleSliderAmount(float amount) {
  if (BubbleBar) BubbleBar->SetValue(amount);
}

// Off from the end of a step until Continue is pressed, so the tool makes no contacts in between.
void AnimalShowerManager::ToolCollider(bool enabled) {
  if (!ShowerAndSponge) return;
  if (auto* sphere = ShowerAndSponge->GetComponent<engine::Collider>()) sphere->SetEnabled(enabled);
}

// A missing source, index or clip is skipped silently, so the activity runs without sound.
void AnimalShowerManager::PlayClip(int index) {
  const engine::AudioClipPtr* clip = engine::ElementAt(SFX_Clips, index);
  if (!SFX_Audio || !clip || !*clip) return;
  SFX_Audio->clip = *clip;
  SFX_Audio->Play();
}

}  // namespace game
