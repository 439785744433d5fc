/*
 * Computes a clip's blend weight as the lower of two ramps: with duration 4, easeIn 1 and easeOut
 * 2, time 3 gives (4 - 3) / 2 = 0.5.
 */
#include "engine/timeline/timeline_clip.h"

#include <algorithm>

namespace engine {

float TimelineClip::WeightAt(double localTime) const {
  if (!asset || !(asset->Caps() & kClipCapsBlending)) return 1;
  double w = 1;
  if (easeIn > 0) w = std::min(w, localTime / easeIn);
  if (easeOut > 0) w = std::min(w, (duration - localTime) / easeOut);
  return static_cast<float>(std::clamp(w, 0.0, 1.0));
}

}  // namespace engine
