// WavRecorder: an AudioDevice that mixes what the game plays into memory at
// the game's own clock (each frame's real seconds) and writes it as a mono
// 16-bit WAV file; headless runs record with `--audio-out FILE`. It also
// keeps when each sound started, so a recording can be listed.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace engine {

class WavRecorder final : public AudioDevice {
 public:
  static constexpr int kRate = 44100;
  struct Cue {
    double seconds;
    std::string clip;
    float volume;  // 0: started muted
  };

  WavRecorder() : mixer_(kRate) {}

  void StartVoice(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop) override;
  void SetVoiceVolume(VoiceId voice, float volume) override { mixer_.SetVolume(voice, volume); }
  void StopVoice(VoiceId voice) override { mixer_.Stop(voice); }
  void Advance(float seconds) override;

  const std::vector<float>& Samples() const { return samples_; }
  const std::vector<Cue>& Cues() const { return cues_; }
  float Peak() const;
  // False with `error` set when the file cannot be written.
  bool Write(const std::string& path, std::string& error) const;

 private:
  AudioMixer mixer_;
  std::vector<float> samples_;
  std::vector<Cue> cues_;
  double owed_ = 0;  // fractions of a sample carried to the next frame
};

}  // namespace engine
