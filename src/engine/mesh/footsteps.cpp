/*
 * Each frame this compares the Gait's phase with the one kept from the frame before, and plays the
 * step clip when the stride has crossed its start or its middle.
 */
#include "engine/mesh/footsteps.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/mesh/gait.h"

namespace engine {

void Footsteps::Update() {
  auto* gait = GetComponent<Gait>();
  if (!gait || !step) return;
  float phase = gait->Phase();
  // A foot lands as the stride passes 0 and half way.
  constexpr float kHalf = 3.14159265f;
  // The phase wraps at two pi, so a value below the last one, say 0.1 after 6.2, means it passed
  // 0.
  bool landed = (lastPhase_ < kHalf && phase >= kHalf) || phase < lastPhase_;
  // Stored before the speed test, so the reference keeps up while the model is too slow to sound.
  lastPhase_ = phase;
  if (!landed || gait->Speed() < 0.4f) return;
  if (auto* source = GetComponent<AudioSource>())
    source->PlayOneShot(step, volume * std::clamp(gait->Speed() / gait->walkSpeed, 0.6f, 1.3f));
}

}  // namespace engine
