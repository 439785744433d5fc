/*
 * Mixes all playing voices into a buffer with one float per frame. Voices with samples are
 * resampled by linear interpolation; the others sound a short tone chosen by the clip's name. Mix
 * adds to what the buffer already holds, then removes finished voices and limits the sum, so the
 * caller must fill the buffer beforehand, with zeros if only the voices should be heard.
 */
#include "engine/audio/audio_mixer.h"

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
// Below the knee the sum passes untouched; above it, it bends toward the
// ceiling, a decibel under full scale.
constexpr float kKnee = 0.7f;
constexpr float kCeiling = 0.89f;

float Envelope(double t) {
  if (t >= kToneSeconds) return 0;
  const float attack = static_cast<float>(std::min(1.0, t / kAttackSeconds));
  const float decay = 1 - static_cast<float>(t) / kToneSeconds;
  // Halfway through the tone, at 0.09 s, the attack is complete and the decay is 0.5, giving 0.25.
  return attack * decay * decay;
}

float Limit(float x) {
  float a = std::abs(x);
  // The negated test sends NaN this way too, where it becomes silence.
  if (!(a > kKnee)) return std::isnan(x) ? 0 : x;
  // The curve leaves the knee with slope 1, so there is no audible corner. An input of 1.0 comes
  // out at about 0.87.
  float bent = kKnee + (kCeiling - kKnee) * std::tanh((a - kKnee) / (kCeiling - kKnee));
  return std::copysign(bent, x);
}

}  // namespace

float AudioMixer::ToneFrequency(std::string_view clipName) {
  // A pentatonic scale over two octaves: any two sounds agree with each other.
  static constexpr std::array<float, 10> kNotes = {261.63f, 293.66f, 329.63f, 392.00f, 440.00f,
                                                   523.25f, 587.33f, 659.25f, 783.99f, 880.00f};
  // A name keeps its note within a run, but std::hash may differ between library implementations.
  const std::size_t h = std::hash<std::string_view>{}(clipName);
  return kNotes[h % kNotes.size()];
}

void AudioMixer::Start(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop) {
  // Reusing an id replaces the old voice, so ids stay unique in the list.
  Stop(voice);
  float speed = pitch > 0 ? pitch : 1;
  // Source samples per output frame: a 22050 Hz clip on a 44100 Hz output at pitch 2 steps by 0.5
  // * 2 = 1.
  double step = static_cast<double>(clip.sampleRate) / sampleRate_ * speed;
  std::shared_ptr<const std::vector<float>> samples = clip.samples;
  // An empty sample list is treated as none, because MixSamples needs at least one sample to index
  // and wrap by.
  if (samples && samples->empty()) samples.reset();
  voices_.push_back({voice, std::move(samples), step, ToneFrequency(clip.name), volume, speed, loop,
                     clip.length, 0.0, 0.0});
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
  for (Voice& v : voices_)
    if (v.id == voice) v.volume = volume;
}

void AudioMixer::Stop(VoiceId voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::MixTone(Voice& v, float* out, int frames) const {
  const double step = 1.0 / sampleRate_;
  for (int i = 0; i < frames; ++i) {
    double local = v.time;
    // The tone starts afresh with each loop, so a 1 s looping clip sounds for 0.18 s and is quiet
    // for the rest.
    if (v.loop && v.length > 0) local = std::fmod(local, static_cast<double>(v.length));
    if (!v.loop && v.time >= v.length) break;
    const float env = Envelope(local);
    if (env > 0)
      out[i] += kLevel * v.volume * env * static_cast<float>(std::sin(kTwoPi * v.frequency * local));
    v.time += step * v.pitch;
  }
}

void AudioMixer::MixSamples(Voice& v, float* out, int frames) {
  const std::vector<float>& s = *v.samples;
  const double size = static_cast<double>(s.size());
  for (int i = 0; i < frames; ++i) {
    if (v.position >= size) {
      if (!v.loop) break;
      // fmod handles a position several lengths past the end, as a long silent stretch can leave
      // it.
      v.position = std::fmod(v.position, size);
    }
    std::size_t a = static_cast<std::size_t>(v.position);
    // The last sample blends into the first when looping and is held otherwise.
    std::size_t b = a + 1 < s.size() ? a + 1 : (v.loop ? 0 : a);
    float t = static_cast<float>(v.position - static_cast<double>(a));
    out[i] += v.volume * (s[a] + (s[b] - s[a]) * t);
    v.position += v.step;
  }
}

// Looping voices leave only through Stop. A tone voice lasts for the clip's length, even after its
// sound has faded.
bool AudioMixer::Ended(const Voice& v) {
  if (v.loop) return false;
  return v.samples ? v.position >= static_cast<double>(v.samples->size()) : v.time >= v.length;
}

void AudioMixer::Mix(float* out, int frames) {
  for (Voice& v : voices_) {
    if (v.volume <= 0) {
      // Silent voices still keep their place in the clip.
      if (v.samples) v.position += v.step * frames;
      else v.time += static_cast<double>(frames) / sampleRate_ * v.pitch;
      continue;
    }
    if (v.samples)
      MixSamples(v, out, frames);
    else
      MixTone(v, out, frames);
  }
  std::erase_if(voices_, [](const Voice& v) { return Ended(v); });
  // Limited after the sum, since several quiet voices together can pass the knee.
  for (int i = 0; i < frames; ++i) out[i] = Limit(out[i]);
}

}  // namespace engine
