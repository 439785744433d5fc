// Small motions of background life: LookAtPlayer keeps a prop facing the
// player (waiting for one to exist); RandomAnimation plays one of the states
// "0".."7" when enabled; PlayRandomAnimation gives a group of animators
// random idles at random moments, never interrupting one that is busy.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class LookAtPlayer : public engine::Component {
 public:
  bool AffectVerticalRotation = false;
  engine::Ref<engine::GameObject> Player;
  void Update() override;
};

class RandomAnimation : public engine::Component {
 public:
  void OnEnable() override;
};

class PlayRandomAnimation : public engine::Component {
 public:
  std::vector<std::string> Animations;
  std::vector<engine::Ref<engine::Animator>> Animators;
  std::vector<bool> IsBusy;

  void OnEnable() override;
  // Starts another selection round now.
  void PlayRandom();
  // An empty list of animations or of animators is a scene-data fault.
  bool ValidateSceneData(engine::Scene& scene) const override;

 private:
  engine::Routine Round(float delay);
  engine::Routine Play(std::size_t animator, float delay);
};

}  // namespace game
