// AudioDevice: where playing sounds go. Each playing sound is a voice with an
// id; the engine starts, re-levels and stops voices, and the device makes them
// heard. SilentAudioDevice plays nothing (headless runs and tests); a real
// device can replace it in the window.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

using VoiceId = std::uint64_t;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void StartVoice(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop) = 0;
  virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
  virtual void StopVoice(VoiceId voice) = 0;
  // Game time passed (real seconds); a device that keeps its own clock, such
  // as the WAV recorder, mixes that much sound.
  virtual void Advance(float /*seconds*/) {}
};

class SilentAudioDevice : public AudioDevice {
 public:
  void StartVoice(VoiceId, const AudioClip&, float, float, bool) override { ++started_; }
  void SetVoiceVolume(VoiceId, float) override {}
  void StopVoice(VoiceId) override {}
  // Voices started so far: lets tests see that a sound was asked for.
  int StartedVoices() const { return started_; }

 private:
  int started_ = 0;
};

}  // namespace engine
