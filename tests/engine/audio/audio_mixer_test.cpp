#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/sdl_audio_device.h"
#include "engine/audio/audio_mixer.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;

float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  float peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

// A clip sounds a short tone, then silence, and the voice retires after the clip's length.
TEST(AudioMixerTest, ToneThenSilenceThenRetired) {
  AudioMixer mixer(1000);
  mixer.Start(1, *AudioClip::Create("Splash", 1), 1, 1, false);
  std::vector<float> out(1000, 0.0f);
  mixer.Mix(out.data(), 1000);
  EXPECT_GT(Peak(out, 0, 100), 0.05f);
  EXPECT_EQ(Peak(out, 300, 1000), 0);
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

// A looping clip sounds again at every loop and never retires; Stop ends it.
TEST(AudioMixerTest, LoopsRepeatUntilStopped) {
  AudioMixer mixer(1000);
  mixer.Start(7, *AudioClip::Create("Theme", 0.5f), 1, 1, true);
  std::vector<float> out(1000, 0.0f);
  mixer.Mix(out.data(), 1000);
  EXPECT_GT(Peak(out, 500, 600), 0.05f);
  EXPECT_EQ(mixer.VoiceCount(), 1u);
  mixer.Stop(7);
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

// Volume scales the tone, zero silences it; many voices never clip past full scale.
TEST(AudioMixerTest, VolumeAndHeadroom) {
  AudioMixer mixer(1000);
  for (engine::VoiceId v = 1; v <= 40; ++v) mixer.Start(v, *AudioClip::Create("Horn", 1), 1, 1, false);
  std::vector<float> out(200, 0.0f);
  mixer.Mix(out.data(), 200);
  EXPECT_LE(Peak(out, 0, 200), 1.0f);
  AudioMixer quiet(1000);
  quiet.Start(1, *AudioClip::Create("Horn", 1), 1, 1, false);
  quiet.SetVolume(1, 0);
  std::vector<float> silent(200, 0.0f);
  quiet.Mix(silent.data(), 200);
  EXPECT_EQ(Peak(silent, 0, 200), 0);
}

// The same clip name always gives the same note.
TEST(AudioMixerTest, NoteFollowsName) {
  EXPECT_EQ(AudioMixer::ToneFrequency("Coin"), AudioMixer::ToneFrequency("Coin"));
  EXPECT_GT(AudioMixer::ToneFrequency("Coin"), 200);
}

// With SDL's dummy driver a device opens and takes voices without a sound card.
TEST(SdlAudioDeviceTest, OpensOnDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto device = engine::OpenSdlAudioDevice();
  ASSERT_NE(device, nullptr);
  device->StartVoice(1, *AudioClip::Create("Coin", 0.2f), 1, 1, false);
  device->SetVoiceVolume(1, 0.5f);
  device->StopVoice(1);
}

}  // namespace

namespace {

// A clip's own samples play back as they are, at half speed with pitch 0.5,
// and a looping one wraps round to its start.
TEST(AudioMixerTest, SamplesPlayAtTheirPitchAndLoop) {
  auto clip = AudioClip::FromSamples("Ramp", {0.0f, 0.1f, 0.2f, 0.3f}, 1000);
  engine::AudioMixer mixer(1000);
  mixer.Start(1, *clip, 1, 1, false);
  std::vector<float> out(6, 0.0f);
  mixer.Mix(out.data(), 6);
  EXPECT_FLOAT_EQ(out[2], 0.2f);
  EXPECT_EQ(out[5], 0) << "silent after the clip";
  EXPECT_EQ(mixer.VoiceCount(), 0u);
  mixer.Start(2, *clip, 1, 0.5f, false);
  std::vector<float> slow(3, 0.0f);
  mixer.Mix(slow.data(), 3);
  EXPECT_NEAR(slow[1], 0.05f, 1e-6f);
  engine::AudioMixer looping(1000);
  looping.Start(3, *clip, 1, 1, true);
  std::vector<float> twice(8, 0.0f);
  looping.Mix(twice.data(), 8);
  EXPECT_FLOAT_EQ(twice[5], 0.1f);
  EXPECT_EQ(looping.VoiceCount(), 1u);
}

// Loud voices together bend under full scale (a decibel under) instead of clipping.
TEST(AudioMixerTest, TheLimiterKeepsLoudSumsUnderFullScale) {
  auto loud = AudioClip::FromSamples("Loud", std::vector<float>(100, 0.9f), 1000);
  engine::AudioMixer mixer(1000);
  for (engine::VoiceId v = 1; v <= 8; ++v) mixer.Start(v, *loud, 1, 1, false);
  std::vector<float> out(50, 0.0f);
  mixer.Mix(out.data(), 50);
  EXPECT_LT(Peak(out, 0, 50), 0.9f);
  EXPECT_GT(Peak(out, 0, 50), 0.85f);
}

}  // namespace
