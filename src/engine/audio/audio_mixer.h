// AudioMixer: mixes every playing voice into one mono stream. A clip with
// samples plays them (resampled by pitch, looping if asked); one without
// sounds a short tone picked from its name at the start of the clip and of
// every loop. The sum passes a soft limiter, so many voices never clip. The
// SDL device and the WAV recorder mix through it; it touches no sound
// library, so it is tested directly.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class AudioMixer {
 public:
  explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}

  void Start(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop);
  void SetVolume(VoiceId voice, float volume);
  void Stop(VoiceId voice);
  // Adds `frames` mono samples to `out`, limits the sum, retires voices that ended.
  void Mix(float* out, int frames);
  std::size_t VoiceCount() const { return voices_.size(); }
  int SampleRate() const { return sampleRate_; }

  static float ToneFrequency(std::string_view clipName);

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const std::vector<float>> samples;
    double step;  // source samples per output sample
    float frequency;
    float volume;
    float pitch;
    bool loop;
    float length;
    double time;      // seconds into the clip (tones)
    double position;  // samples into the clip (samples)
  };
  void MixTone(Voice& v, float* out, int frames) const;
  static void MixSamples(Voice& v, float* out, int frames);
  static bool Ended(const Voice& v);

  int sampleRate_;
  std::vector<Voice> voices_;
};

}  // namespace engine
