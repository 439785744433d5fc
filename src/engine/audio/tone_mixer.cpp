/*
 * Turns each voice into a short decaying sine at the head of its clip and of each loop. Start
 * fixes the note from the clip's name, and Mix moves every voice through its own clip time, adds
 * it to the output and drops those that ended. The sum is clamped last, after all voices are in.
 */
#include "engine/audio/tone_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace engine {

namespace {

constexpr float kToneSeconds = 0.18f;
constexpr float kAttackSeconds = 0.005f;
constexpr float kLevel = 0.2f;
constexpr double kTwoPi = 6.283185307179586;

float Envelope(double t) {
  if (t >= kToneSeconds) return 0;
  const float attack = static_cast<float>(std::min(1.0, t / kAttackSeconds));
  const float decay = 1 - static_cast<float>(t) / kToneSeconds;
  // Squaring the decay makes the tone fall quickly at first: halfway, at 0.09 s, a quarter of the
  // level is left.
  return attack * decay * decay;
}

}  // namespace

float ToneMixer::ToneFrequency(std::string_view clipName) {
  // A pentatonic scale over two octaves: any two sounds agree with each other.
  static constexpr std::array<float, 10> kNotes = {261.63f, 293.66f, 329.63f, 392.00f, 440.00f,
                                                   523.25f, 587.33f, 659.25f, 783.99f, 880.00f};
  const std::size_t h = std::hash<std::string_view>{}(clipName);
  // Ten notes serve all names, so different clips can share one.
  return kNotes[h % kNotes.size()];
}

void ToneMixer::Start(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop) {
  // Restarting an id replaces its voice, which keeps ids unique in the list.
  Stop(voice);
  voices_.push_back({voice, ToneFrequency(clip.name), volume, pitch > 0 ? pitch : 1, loop,
                     clip.length, 0.0});
}

void ToneMixer::SetVolume(VoiceId voice, float volume) {
  for (Voice& v : voices_)
    if (v.id == voice) v.volume = volume;
}

void ToneMixer::Stop(VoiceId voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void ToneMixer::Mix(float* out, int frames) {
  const double step = 1.0 / sampleRate_;
  for (Voice& v : voices_) {
    for (int i = 0; i < frames; ++i) {
      double local = v.time;
      // Wrapping brings the envelope back to its start on each pass. A looping voice of zero
      // length is not wrapped: it sounds once and stays until Stop.
      if (v.loop && v.length > 0) local = std::fmod(local, static_cast<double>(v.length));
      if (!v.loop && v.time >= v.length) break;
      const float env = Envelope(local);
      if (env > 0)
        out[i] += kLevel * v.volume * env * static_cast<float>(std::sin(kTwoPi * v.frequency * local));
      // Time runs at the pitch's speed, so pitch 2 sounds an octave higher and ends in half the
      // time.
      v.time += step * v.pitch;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.time >= v.length; });
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
