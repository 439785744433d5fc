// ToneMixer: makes clips audible without sound files. Each voice plays a short
// tone (its pitch picked from the clip's name, so a sound is always the same
// note) at the start of the clip and of every loop, then stays silent for the
// rest of the clip's length. The real device mixes through it; it touches no
// sound library, so it is tested directly.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class ToneMixer {
 public:
  explicit ToneMixer(int sampleRate) : sampleRate_(sampleRate) {}

  void Start(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop);
  void SetVolume(VoiceId voice, float volume);
  void Stop(VoiceId voice);
  // Adds `frames` mono samples to `out` and retires voices that ended.
  void Mix(float* out, int frames);
  std::size_t VoiceCount() const { return voices_.size(); }

  static float ToneFrequency(std::string_view clipName);

 private:
  struct Voice {
    VoiceId id;
    float frequency;
    float volume;
    float pitch;
    bool loop;
    float length;
    double time;
  };
  int sampleRate_;
  std::vector<Voice> voices_;
};

}  // namespace engine
