/*
 * Renders sounds by adding layers into a buffer whose length is fixed at construction. Note and
 * Noise add to what is there, while Tremolo and Normalize rescale it, so the order of calls shapes
 * the result. Clip comes last: it tames the peak, closes the loop seam if asked and gives the
 * samples away.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kRelease = 0.006f;  // every sound ends on a short fade, never a click
constexpr float kMostPeak = 0.9f;

// Phase counts whole cycles, not radians; only its fraction matters, so callers can let it grow.
float WaveAt(Wave wave, float phase) {
  float p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Triangle: return 4 * std::abs(p - 0.5f) - 1;
    case Wave::Square: return p < 0.5f ? 0.7f : -0.7f;
    case Wave::Saw: return (2 * p - 1) * 0.8f;
  }
  return 0;
}

// Multiplies three gains. With the default envelope the level at 0.205 s is 1/e, about 0.37, and 3
// ms before the end the release halves whatever is left.
float Level(const Envelope& e, float t, float length) {
  float attack = e.attack > 0 ? std::min(1.0f, t / e.attack) : 1;
  float decay = e.decay > 0 ? std::exp(-std::max(0.0f, t - e.attack) / e.decay) : 1;
  float release = std::min(1.0f, (length - t) / kRelease);
  return attack * decay * std::max(0.0f, release);
}

// One-pole filter coefficient for a cut-off.
float Coefficient(float hz) { return 1 - std::exp(-kTwoPi * hz / Synth::kRate); }

}  // namespace

// The seed's low bit is forced on because a xorshift state of zero would stay zero forever; seeds
// 2 and 3 therefore give the same noise.
Synth::Synth(float seconds, std::uint32_t seed)
    : buffer_(static_cast<std::size_t>(std::max(0.0f, seconds) * kRate), 0.0f), state_(seed | 1) {}

// Times before the start or past the end are pulled to the buffer's edges, so the loops using
// these indices stay in bounds.
std::size_t Synth::Index(float seconds) const {
  return std::min(buffer_.size(), static_cast<std::size_t>(std::max(0.0f, seconds) * kRate));
}

float Synth::Random() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The low 24 bits run from 0 to 16777215, which maps to -1 through 1.
  return static_cast<float>(state_ & 0xffffff) / 8388607.5f - 1;
}

// Both frequencies must be above zero, since their ratio is raised to a power: a glide from 200 to
// 800 Hz passes 400 Hz halfway.
void Synth::Note(float start, float length, float fromHz, float toHz, Wave wave, float level,
                 Envelope envelope, float vibratoHz, float vibratoDepth) {
  std::size_t from = Index(start), to = Index(start + length);
  float phase = 0;
  for (std::size_t i = from; i < to; ++i) {
    float t = static_cast<float>(i - from) / kRate;
    float k = length > 0 ? t / length : 0;
    // Glide on a log scale, as pitch is heard.
    float hz = fromHz * std::pow(toHz / fromHz, k);
    if (vibratoHz > 0) hz *= 1 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
    // Summing the phase step by step keeps the wave continuous while the frequency changes.
    phase += hz / kRate;
    buffer_[i] += level * Level(envelope, t, length) * WaveAt(wave, phase);
  }
}

void Synth::Noise(float start, float length, float level, float lowCutHz, float highCutHz,
                  Envelope envelope) {
  std::size_t from = Index(start), to = Index(start + length);
  float lowA = Coefficient(std::max(lowCutHz, 1.0f)), highA = Coefficient(std::max(highCutHz, 1.0f));
  float low = 0, high = 0;
  for (std::size_t i = from; i < to; ++i) {
    float t = static_cast<float>(i - from) / kRate;
    float n = Random();
    high += highA * (n - high);  // keeps what lies below the high cut-off
    low += lowA * (high - low);  // what lies below the low cut-off, taken away
    buffer_[i] += level * Level(envelope, t, length) * (high - low) * 2.5f;
  }
}

// Affects only layers already in the span. A depth of 0.4 moves the gain between 1 and 0.6.
void Synth::Tremolo(float start, float length, float hz, float depth) {
  std::size_t from = Index(start), to = Index(start + length);
  for (std::size_t i = from; i < to; ++i) {
    float t = static_cast<float>(i - from) / kRate;
    buffer_[i] *= 1 - depth * (0.5f + 0.5f * std::sin(kTwoPi * hz * t));
  }
}

void Synth::Normalize(float peak) {
  float most = 0;
  for (float s : buffer_) most = std::max(most, std::abs(s));
  // A silent buffer has no peak to divide by.
  if (most <= 0) return;
  for (float& s : buffer_) s *= peak / most;
}

AudioClipPtr Synth::Clip(std::string name, bool loopable) {
  // Layers can add past full scale; a clip never leaves the synth clipped.
  float most = 0;
  for (float v : buffer_) most = std::max(most, std::abs(v));
  if (most > kMostPeak) Normalize(kMostPeak);
  if (loopable) {
    // Cross-fade the end into the start so the loop has no seam.
    std::size_t fade = std::min(buffer_.size() / 4, static_cast<std::size_t>(kRate / 10));
    std::size_t n = buffer_.size();
    for (std::size_t i = 0; i < fade; ++i) {
      float k = static_cast<float>(i) / static_cast<float>(fade);
      // The first sample becomes the one that followed the new last sample, so the wrap is
      // continuous. One second of sound fades over 4410 samples and comes out 39690 long.
      buffer_[i] = buffer_[i] * k + buffer_[n - fade + i] * (1 - k);
    }
    buffer_.resize(n - fade);
  }
  return AudioClip::FromSamples(std::move(name), std::move(buffer_), kRate);
}

}  // namespace engine
