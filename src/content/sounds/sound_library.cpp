/*
 * Synthesises the game's sound effects, animal calls, ambience and menu tune in code and hands
 * them out by name. Each maker function mixes notes and noise into a Synth of a given length and
 * turns that into a clip. Makers maps the names to these functions, and Sound runs one on the
 * first request and keeps the clip for later ones. Random-looking details come from fixed seeds,
 * so a sound comes out the same on every run.
 */
#include "content/sounds/sound_library.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "engine/audio/synth.h"

namespace content {

namespace {

using engine::Envelope;
using engine::Synth;
using engine::Wave;

// Notes of the tune and the chimes, as semitones from A 440.
float Hz(int semitones) { return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

engine::AudioClipPtr Click() {
  Synth s(0.06f);
  s.Note(0, 0.05f, 1800, 1200, Wave::Sine, 0.5f, {0.001f, 0.012f});
  s.Noise(0, 0.02f, 0.2f, 2000, 9000, {0.0005f, 0.004f});
  return s.Clip("Click");
}

// Two notes a fourth apart, about 988 Hz and then 1319 Hz. The second starts at 0.07 s, just
// before the first ends at 0.08 s, so there is no gap between them.
engine::AudioClipPtr Coin() {
  Synth s(0.45f);
  s.Note(0, 0.08f, Hz(14), Hz(14), Wave::Square, 0.25f, {0.002f, 0.2f});
  s.Note(0.07f, 0.38f, Hz(19), Hz(19), Wave::Square, 0.25f, {0.002f, 0.12f});
  return s.Clip("Coin");
}

engine::AudioClipPtr Purchase() {
  Synth s(0.9f);
  // A till's ring, then a rising major arpeggio.
  s.Noise(0, 0.05f, 0.3f, 1500, 8000, {0.001f, 0.02f});
  s.Note(0.02f, 0.3f, Hz(26), Hz(26), Wave::Sine, 0.3f, {0.001f, 0.1f}, 30, 0.01f);
  // C, E, G and the C above, about 523 to 1047 Hz. They start 0.08 s apart from 0.12 s on, so the
  // last ends at 0.86 s, inside the 0.9 s clip.
  const int arpeggio[] = {3, 7, 10, 15};
  for (int i = 0; i < 4; ++i)
    s.Note(0.12f + 0.08f * static_cast<float>(i), 0.5f, Hz(arpeggio[i]), Hz(arpeggio[i]), Wave::Triangle, 0.35f,
           {0.004f, 0.18f});
  return s.Clip("Purchase");
}

engine::AudioClipPtr Unlock() {
  Synth s(1.2f);
  s.Note(0, 0.35f, 300, 900, Wave::Saw, 0.15f, {0.02f, 0.3f});
  // The formula gives semitones 3, 7 and 10, a C major chord: the steps are 4 and then 3, which is
  // what subtracting (i == 2) does. The chord starts once the sweep has been heard and fills the
  // clip to its end at 1.2 s.
  for (int i = 0; i < 3; ++i)
    s.Note(0.3f, 0.9f, Hz(3 + 4 * i - (i == 2)), Hz(3 + 4 * i - (i == 2)), Wave::Triangle, 0.25f, {0.01f, 0.35f});
  s.Noise(0.3f, 0.8f, 0.08f, 5000, 12000, {0.01f, 0.25f});
  return s.Clip("Unlock");
}

engine::AudioClipPtr CrateTap() {
  Synth s(0.18f);
  // Knuckles on a wooden box: a low knock and a dry click.
  s.Note(0, 0.16f, 210, 130, Wave::Sine, 0.6f, {0.001f, 0.04f});
  s.Noise(0, 0.05f, 0.35f, 400, 3000, {0.0005f, 0.012f});
  return s.Clip("CrateTap");
}

engine::AudioClipPtr CrateOpen() {
  Synth s(1.4f);
  s.Noise(0, 0.25f, 0.6f, 150, 5000, {0.001f, 0.06f});
  s.Note(0, 0.2f, 160, 60, Wave::Sine, 0.5f, {0.001f, 0.06f});
  // A rising G major chord from about 392 to 784 Hz. The last note is held for 1 s instead of 0.2
  // s, and the high noise below sets in with it at 0.55 s.
  const int fanfare[] = {-2, 2, 5, 10};
  for (int i = 0; i < 4; ++i)
    s.Note(0.25f + 0.1f * static_cast<float>(i), i == 3 ? 1.0f : 0.2f, Hz(fanfare[i]), Hz(fanfare[i]),
           Wave::Square, 0.16f, {0.005f, i == 3 ? 0.4f : 0.1f}, 6, 0.004f);
  s.Noise(0.55f, 0.8f, 0.07f, 6000, 14000, {0.01f, 0.3f});
  return s.Clip("CrateOpen");
}

engine::AudioClipPtr Footstep() {
  Synth s(0.12f);
  s.Noise(0, 0.1f, 0.35f, 80, 900, {0.002f, 0.03f});
  s.Note(0, 0.08f, 110, 70, Wave::Sine, 0.3f, {0.001f, 0.025f});
  return s.Clip("Footstep");
}

// A looping bed of noise with short rising drops scattered over it. The same seed gives the same
// water, so the two uses differ in seed as well as in level and number of drops.
engine::AudioClipPtr WaterLoop(const char* name, float level, int drops, std::uint32_t seed) {
  Synth s(4.0f, seed);
  s.Noise(0, 4.0f, level, 300, 2500, {0.2f, 1000});
  s.Tremolo(0, 4.0f, 0.7f, 0.3f);
  std::uint32_t h = seed;
  for (int i = 0; i < drops; ++i) {
    // A small generator whose unsigned overflow simply wraps. With seed 3 the first drop falls at
    // 3.798 s and starts at 1054 Hz.
    h = h * 1664525u + 1013904223u;
    // At most 3.799 s, so a drop of 0.06 s ends before the 4 s loop does and is not cut at the
    // seam.
    float at = static_cast<float>(h % 3800) / 1000.0f;
    float hz = 700.0f + static_cast<float>((h >> 12) % 900);
    s.Note(at, 0.06f, hz, hz * 1.8f, Wave::Sine, level * 0.8f, {0.002f, 0.02f});
  }
  return s.Clip(name, true);
}

engine::AudioClipPtr Brush() {
  Synth s(0.45f);
  s.Noise(0, 0.45f, 0.4f, 1200, 7000, {0.03f, 0.3f});
  s.Tremolo(0, 0.45f, 9, 0.7f);
  return s.Clip("Brush");
}

engine::AudioClipPtr Spray() {
  Synth s(0.9f);
  s.Noise(0, 0.9f, 0.35f, 2500, 12000, {0.04f, 0.8f});
  return s.Clip("Spray");
}

// The second voice runs a fifth above the first and enters 0.05 s later. Teleport climbs from 300
// to 1800 Hz with 450 to 2700 Hz above it.
engine::AudioClipPtr Sparkle(const char* name, float from, float to) {
  Synth s(0.8f);
  s.Note(0, 0.6f, from, to, Wave::Sine, 0.3f, {0.01f, 0.3f}, 12, 0.02f);
  s.Note(0.05f, 0.6f, from * 1.5f, to * 1.5f, Wave::Triangle, 0.15f, {0.01f, 0.25f});
  s.Noise(0, 0.7f, 0.06f, 5000, 14000, {0.02f, 0.3f});
  return s.Clip(name);
}

// Animal calls: a voice (pitch, wave, length, breath) per species.
engine::AudioClipPtr Roar(const char* name, float hz, float seconds) {
  // All times scale with the length, so a longer roar keeps its shape. The pitch falls from 1.3 to
  // 0.7 times hz: for the lion's 120 that is 156 down to 84 Hz.
  Synth s(seconds);
  s.Note(0, seconds, hz * 1.3f, hz * 0.7f, Wave::Saw, 0.35f, {0.08f, seconds * 0.6f}, 18, 0.06f);
  s.Noise(0, seconds, 0.3f, 100, 1500, {0.08f, seconds * 0.5f});
  s.Tremolo(0, seconds, 22, 0.45f);
  return s.Clip(name);
}

engine::AudioClipPtr Trumpet() {
  Synth s(1.1f);
  // The two voices keep an octave apart all the way, as both ends of the second slide are double
  // those of the first.
  s.Note(0, 1.0f, 380, 520, Wave::Saw, 0.3f, {0.05f, 0.8f}, 7, 0.03f);
  s.Note(0, 1.0f, 760, 1040, Wave::Square, 0.12f, {0.05f, 0.6f}, 7, 0.03f);
  s.Noise(0, 0.9f, 0.1f, 800, 4000, {0.05f, 0.5f});
  return s.Clip("Call.Elephant");
}

engine::AudioClipPtr Bark(const char* name, float hz, int barks) {
  // Each bark takes a 0.22 s slot and sounds for 0.18 s of it. Three barks make a clip of 0.76 s
  // whose last bark ends at 0.62 s.
  Synth s(0.22f * static_cast<float>(barks) + 0.1f);
  for (int i = 0; i < barks; ++i)
    s.Note(0.22f * static_cast<float>(i), 0.18f, hz, hz * 0.7f, Wave::Square, 0.3f, {0.01f, 0.08f}, 25, 0.05f);
  return s.Clip(name);
}

engine::AudioClipPtr Hum(const char* name, float hz, float seconds) {
  Synth s(seconds);
  s.Note(0, seconds, hz, hz * 0.9f, Wave::Triangle, 0.45f, {0.1f, seconds}, 4, 0.02f);
  return s.Clip(name);
}

engine::AudioClipPtr Snort(const char* name) {
  Synth s(0.5f);
  s.Noise(0, 0.2f, 0.5f, 200, 2500, {0.01f, 0.07f});
  s.Noise(0.25f, 0.22f, 0.4f, 150, 2000, {0.01f, 0.08f});
  return s.Clip(name);
}

engine::AudioClipPtr Bubbles(const char* name, float hz) {
  Synth s(0.7f, 7);
  for (int i = 0; i < 6; ++i) {
    float at = 0.1f * static_cast<float>(i);
    // The starting pitch cycles through three values while the end stays the same: for 600 that is
    // 600, 660 and 720 Hz, each rising to 1200.
    s.Note(at, 0.08f, hz + 60.0f * static_cast<float>(i % 3), hz * 2, Wave::Sine, 0.3f, {0.003f, 0.03f});
  }
  return s.Clip(name);
}

engine::AudioClipPtr Whistle() {
  Synth s(0.8f);
  s.Note(0, 0.35f, 2000, 3200, Wave::Sine, 0.3f, {0.02f, 0.3f});
  s.Note(0.4f, 0.35f, 3000, 1800, Wave::Sine, 0.3f, {0.02f, 0.3f});
  return s.Clip("Call.Dolphin");
}

// The main menu's tune: 16 bars of a bouncy tune in C over I-vi-IV-V, looping.
engine::AudioClipPtr Bgm() {
  constexpr float kBeat = 60.0f / 112;
  constexpr int kBars = 16;
  // 64 beats of about 0.536 s come to 34.29 s, and the extra 0.1 s gives the last notes room.
  Synth s(kBars * 4 * kBeat + 0.1f);
  const int roots[] = {-9, -12, -16, -14};  // C, A, F, G below middle A
  const int chords[][3] = {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}};
  // Melody degrees over each bar's eight quavers; -99 rests.
  const int melody[4][8] = {{15, -99, 12, 10, 12, -99, 15, 17},
                            {15, 12, -99, 10, 7, -99, 10, 12},
                            {8, -99, 10, 12, 15, 12, 10, -99},
                            {10, 12, 14, -99, 17, 14, 12, 10}};
  for (int bar = 0; bar < kBars; ++bar) {
    int chord = bar % 4;
    float t0 = static_cast<float>(bar) * 4 * kBeat;
    for (int beat = 0; beat < 4; ++beat) {
      float t = t0 + static_cast<float>(beat) * kBeat;
      // The bass plays an octave below the table and alternates root and fifth: in the first bar,
      // C at about 131 Hz and G at 196 Hz.
      int root = roots[chord] - 12 + (beat % 2 ? 7 : 0);
      s.Note(t, kBeat * 0.9f, Hz(root), Hz(root), Wave::Triangle, 0.28f, {0.005f, 0.25f});
      for (int n : chords[chord])
        s.Note(t + kBeat * 0.5f, kBeat * 0.4f, Hz(n - 12), Hz(n - 12), Wave::Square, 0.045f, {0.003f, 0.08f});
      // A soft tick on every beat, a brushed snare on two and four.
      s.Noise(t, 0.04f, 0.05f, 6000, 14000, {0.001f, 0.01f});
      if (beat % 2) s.Noise(t, 0.12f, 0.08f, 1500, 8000, {0.002f, 0.04f});
    }
    // The first two bars are accompaniment only. Because the clip loops, they come round again
    // before each repeat of the melody.
    if (bar >= 2) {
      // Bars 2 to 7 take rows 3, 0, 2, 3, 1 and 2, and the order repeats every eight bars. The
      // chords repeat every four, so one row is heard over different chords.
      const int* line = melody[(bar / 2 + bar) % 4];
      for (int q = 0; q < 8; ++q) {
        if (line[q] == -99) continue;
        float t = t0 + static_cast<float>(q) * kBeat * 0.5f;
        s.Note(t, kBeat * 0.48f, Hz(line[q]), Hz(line[q]), Wave::Triangle, 0.16f, {0.004f, 0.2f}, 5, 0.004f);
      }
    }
  }
  // Comes after all the mixing, because a note added later would not be scaled with the rest.
  s.Normalize(0.6f);
  return s.Clip("BGM", true);
}

engine::AudioClipPtr Birds() {
  Synth s(8.0f, 11);
  s.Noise(0, 8.0f, 0.04f, 200, 1200, {0.3f, 1000});
  std::uint32_t h = 11;
  for (int i = 0; i < 26; ++i) {
    // Time, pitch and number of chirps are taken from different bits of one value. The latest call
    // starts at 7.399 s and has at most four chirps, so it ends by 7.74 s, before the 8 s loop
    // does.
    h = h * 1664525u + 1013904223u;
    float at = static_cast<float>(h % 7400) / 1000.0f;
    float hz = 2200.0f + static_cast<float>((h >> 10) % 1800);
    int chirps = 2 + static_cast<int>((h >> 20) % 3);
    for (int c = 0; c < chirps; ++c)
      s.Note(at + 0.09f * static_cast<float>(c), 0.07f, hz, hz * 1.35f, Wave::Sine, 0.1f, {0.005f, 0.03f});
  }
  return s.Clip("Ambience.Birds", true);
}

engine::AudioClipPtr Crowd() {
  Synth s(6.0f, 5);
  // Murmur: voices' band of noise, swelling and ebbing.
  s.Noise(0, 6.0f, 0.25f, 250, 1400, {0.3f, 1000});
  // A slow swell and a faster flutter act on the same noise, so the murmur does not pulse in one
  // plain rhythm.
  s.Tremolo(0, 6.0f, 0.35f, 0.4f);
  s.Tremolo(0, 6.0f, 3.1f, 0.25f);
  return s.Clip("Ambience.Crowd", true);
}

using Maker = std::function<engine::AudioClipPtr()>;

// Makers that take parameters are wrapped in lambdas. Each key repeats the name its clip is given,
// which nothing enforces, so change both together. std::less<> lets Sound look up a string_view
// without building a string.
const std::map<std::string, Maker, std::less<>>& Makers() {
  static const std::map<std::string, Maker, std::less<>> makers = {
      {"Click", Click},
      {"Coin", Coin},
      {"Purchase", Purchase},
      {"Unlock", Unlock},
      {"CrateTap", CrateTap},
      {"CrateOpen", CrateOpen},
      {"Footstep", Footstep},
      {"Water", [] { return WaterLoop("Water", 0.3f, 14, 3); }},
      {"Brush", Brush},
      {"Spray", Spray},
      {"Teleport", [] { return Sparkle("Teleport", 300, 1800); }},
      {"Confetti", [] { return Sparkle("Confetti", 900, 1400); }},
      {"Call.Lion", [] { return Roar("Call.Lion", 120, 1.4f); }},
      {"Call.Tiger", [] { return Roar("Call.Tiger", 140, 1.1f); }},
      {"Call.Bear", [] { return Roar("Call.Bear", 90, 1.0f); }},
      {"Call.Elephant", Trumpet},
      {"Call.Zebra", [] { return Bark("Call.Zebra", 520, 3); }},
      {"Call.Giraffe", [] { return Hum("Call.Giraffe", 95, 1.2f); }},
      {"Call.Rhino", [] { return Snort("Call.Rhino"); }},
      {"Call.Turtle", [] { return Snort("Call.Turtle"); }},
      {"Call.Clownfish", [] { return Bubbles("Call.Clownfish", 600); }},
      {"Call.Shark", [] { return Bubbles("Call.Shark", 300); }},
      {"Call.Dolphin", Whistle},
      {"Call.Trex", [] { return Roar("Call.Trex", 60, 1.8f); }},
      {"Call.Raptor", [] { return Bark("Call.Raptor", 700, 4); }},
      {"Call.Brachiosaurus", [] { return Hum("Call.Brachiosaurus", 55, 1.8f); }},
      {"Call.Triceratops", [] { return Snort("Call.Triceratops"); }},
      {"Call.Stegosaurus", [] { return Roar("Call.Stegosaurus", 80, 0.9f); }},
      {"Call.Angelfish", [] { return Bubbles("Call.Angelfish", 800); }},
      {"Call.Pufferfish", [] { return Bubbles("Call.Pufferfish", 450); }},
      {"Call.Stingray", [] { return Bubbles("Call.Stingray", 250); }},
      {"BGM", Bgm},
      {"Ambience.Birds", Birds},
      {"Ambience.Crowd", Crowd},
      {"Ambience.Water", [] { return WaterLoop("Ambience.Water", 0.2f, 30, 9); }},
  };
  return makers;
}

}  // namespace

// An unknown name gives null and is not stored. The first request for a known name synthesises the
// clip on the spot, so the caller waits for it; later requests return the same clip.
engine::AudioClipPtr Sound(std::string_view name) {
  static std::map<std::string, engine::AudioClipPtr, std::less<>> made;
  if (auto it = made.find(name); it != made.end()) return it->second;
  auto maker = Makers().find(name);
  if (maker == Makers().end()) return nullptr;
  return made.emplace(std::string(name), maker->second()).first->second;
}

// Sorted, because the map is ordered by name. No clip is made for the listing.
std::vector<std::string> SoundNames() {
  std::vector<std::string> names;
  for (const auto& [name, maker] : Makers()) names.push_back(name);
  return names;
}

// Returns the name to pass to Sound, or an empty string for a species without a call. "Lion" gives
// "Call.Lion"; the match is case-sensitive, and nothing is synthesised here.
std::string SpeciesCall(std::string_view species) {
  std::string name = "Call." + std::string(species);
  return Makers().contains(name) ? name : std::string();
}

}  // namespace content
