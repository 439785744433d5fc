// The puzzle's sound and haptic cues. Sounds play as one-shots on the scene's
// cue source; haptics are a service: a phone vibrates, the desktop and the
// headless runner log the cue. Both count what they played, for tests.
#pragma once

#include <functional>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace game::puzzle {

enum class SoundCue { ObstacleHit, ShortHorn, DrivingAway, Finish, Coin, Button };
enum class Haptic { Short, LevelFinish };

std::string_view CueName(SoundCue cue);

class PuzzleFeedback {
 public:
  // The scene's sound for a cue (the content's synthesised library); a silent
  // named clip when unset or unknown.
  static inline std::function<engine::AudioClipPtr(SoundCue)> clipFor;

  static void Play(SoundCue cue, float pitch = 1);
  static void Vibrate(Haptic haptic);
  static int PlayedCount(SoundCue cue);
  static int VibrationCount();
  static void ResetCounts();
};

}  // namespace game::puzzle
