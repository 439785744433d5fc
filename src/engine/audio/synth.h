// Synth: builds sounds from notes and noise into a mono buffer, so the game
// ships no recordings. A note glides from one frequency to another on a wave
// with a quick attack and an exponential decay; noise is filtered between a
// high-pass and a low-pass cut-off; a tremolo wobbles a span's loudness. Clip()
// turns the buffer into an AudioClip, scaled under full scale if it went
// over; loops are faded at the seam.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw };

struct Envelope {
  float attack = 0.005f;  // seconds to full level
  float decay = 0.2f;     // seconds for the level to fall to about a third
};

class Synth {
 public:
  static constexpr int kRate = 44100;
  explicit Synth(float seconds, std::uint32_t seed = 1);

  void Note(float start, float length, float fromHz, float toHz, Wave wave, float level,
            Envelope envelope = {}, float vibratoHz = 0, float vibratoDepth = 0);
  void Noise(float start, float length, float level, float lowCutHz, float highCutHz,
             Envelope envelope = {});
  // Multiplies a span's loudness by 1 - depth * (0.5 + 0.5 sin(2 pi hz t)).
  void Tremolo(float start, float length, float hz, float depth);
  float Seconds() const { return static_cast<float>(buffer_.size()) / kRate; }
  // Scales the whole buffer so its peak is `peak`.
  void Normalize(float peak);
  AudioClipPtr Clip(std::string name, bool loopable = false);

 private:
  std::size_t Index(float seconds) const;
  float Random();
  std::vector<float> buffer_;
  std::uint32_t state_;
};

}  // namespace engine
