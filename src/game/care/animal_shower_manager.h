// AnimalShowerManager: the shower close-up of one enclosure. Spray the animal
// with water, scrub it with the sponge until it is covered in foam, rinse the
// foam off: the player drags one tool (shower head, then sponge, then shower
// head) over touch points on the animal; each point fills while touched and a
// step ends when the smoothed average of the points passes 99. Continue moves
// on; the end fires OnShowerActivityComplete (the shower quest hears it).
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace engine {
class AudioSource;
class Button;
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine

namespace game {

class AnimalShowerManager : public engine::Component {
 public:
  using Particles = engine::Ref<engine::ParticleSystem>;

  std::string EnclosureTitle;
  std::vector<Particles> Bubbles;
  std::vector<Particles> WaterTrickle;
  std::vector<Particles> WaterHoseParticle;
  std::vector<Particles> ConfettiBlast;
  Particles SparkleShine;
  engine::Ref<engine::GameObject> ShowerAndSponge;
  engine::Ref<engine::GameObject> Shower, Sponge;
  float ShowerIncrementRate = 1;
  float BubblesIncrementrate = 1;
  std::vector<engine::Ref<engine::GameObject>> TriggerPoints;
  engine::Ref<engine::GameObject> ShowerCamera;
  engine::Ref<engine::AudioSource> ShowerAudio;
  engine::Ref<engine::AudioSource> SFX_Audio;
  std::vector<engine::AudioClipPtr> SFX_Clips;  // point full, step complete, all clean, scrubbing
  engine::SceneEvent<> OnShowerActivityStart, OnShowerActivityComplete;
  engine::Ref<engine::GameObject> InstructionBox;
  engine::Ref<engine::Text> InstructionText;
  std::vector<engine::Ref<engine::Slider>> TriggerSliders;
  engine::Ref<engine::Slider> ShowerBar, BubbleBar;
  engine::Ref<engine::Button> Continue;

  bool ValidateSceneData(engine::Scene& scene) const override;

  void Initialize();
  void UseItem(int index);
  void ShowerParticleState(bool state);
  void InscreaseAudio(engine::AudioSource& source);
  void DecreaseAudio(engine::AudioSource& source);

  int Step() const { return _stepCount; }
  bool IsShowering() const { return Showering; }
  float OverallWater() const { return _mainShowerAmount; }
  float OverallFoam() const { return _mainBubbleAmount; }

 private:
  void StartNextStep();
  void StepComplete();
  void CalculateMainShowerAmount();
  void CalculateMainBubbleAmount();
  void WaterStepDone();
  void FoamStepDone();
  void DeactivateTriggerPoint(int index);
  void ActivateTriggerPoints(bool active);
  void ShowerSpongeUseState(bool state);
  void Confetti(bool state);
  void Instruction_Box(bool state);
  // Not an overload of Instruction_Box(bool): a literal would pick that one.
  void InstructionBoxText(const std::string& text);
  void SetShowerSliderAmount(float amount);
  void SetBubbleSliderAmount(float amount);
  void ToolCollider(bool enabled);
  void PlayClip(int index);
  bool AllFull(const std::vector<float>& amounts) const;
  engine::Routine AudioLerp(engine::Ref<engine::AudioSource> source, float volume);

  std::vector<float> ShowerAmount, BubbleAmount;
  float _mainShowerAmount = 0, _mainBubbleAmount = 0;
  int _stepCount = 0;
  bool Showering = true;
};

}  // namespace game
