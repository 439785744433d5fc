// Footsteps: sounds a step each time a foot of a walking model comes down
// (twice a stride of its Gait) through the AudioSource on its object, a
// little louder when running. Standing still it is silent.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class Footsteps : public Component {
 public:
  AudioClipPtr step;
  float volume = 0.5f;

  void Update() override;

 private:
  float lastPhase_ = 0;
};

}  // namespace engine
