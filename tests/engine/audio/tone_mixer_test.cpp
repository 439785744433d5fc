#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/sdl_audio_device.h"
#include "engine/audio/tone_mixer.h"

namespace {

using engine::AudioClip;
using engine::ToneMixer;

float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  float peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

// A clip sounds a short tone, then silence, and the voice retires after the clip's length.
TEST(ToneMixerTest, ToneThenSilenceThenRetired) {
  ToneMixer mixer(1000);
  mixer.Start(1, *AudioClip::Create("Splash", 1), 1, 1, false);
  std::vector<float> out(1000, 0.0f);
  mixer.Mix(out.data(), 1000);
  EXPECT_GT(Peak(out, 0, 100), 0.05f);
  EXPECT_EQ(Peak(out, 300, 1000), 0);
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

// A looping clip sounds again at every loop and never retires; Stop ends it.
TEST(ToneMixerTest, LoopsRepeatUntilStopped) {
  ToneMixer mixer(1000);
  mixer.Start(7, *AudioClip::Create("Theme", 0.5f), 1, 1, true);
  std::vector<float> out(1000, 0.0f);
  mixer.Mix(out.data(), 1000);
  EXPECT_GT(Peak(out, 500, 600), 0.05f);
  EXPECT_EQ(mixer.VoiceCount(), 1u);
  mixer.Stop(7);
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

// Volume scales the tone, zero silences it; many voices never clip past full scale.
TEST(ToneMixerTest, VolumeAndHeadroom) {
  ToneMixer mixer(1000);
  for (engine::VoiceId v = 1; v <= 40; ++v) mixer.Start(v, *AudioClip::Create("Horn", 1), 1, 1, false);
  std::vector<float> out(200, 0.0f);
  mixer.Mix(out.data(), 200);
  EXPECT_LE(Peak(out, 0, 200), 1.0f);
  ToneMixer quiet(1000);
  quiet.Start(1, *AudioClip::Create("Horn", 1), 1, 1, false);
  quiet.SetVolume(1, 0);
  std::vector<float> silent(200, 0.0f);
  quiet.Mix(silent.data(), 200);
  EXPECT_EQ(Peak(silent, 0, 200), 0);
}

// The same clip name always gives the same note.
TEST(ToneMixerTest, NoteFollowsName) {
  EXPECT_EQ(ToneMixer::ToneFrequency("Coin"), ToneMixer::ToneFrequency("Coin"));
  EXPECT_GT(ToneMixer::ToneFrequency("Coin"), 200);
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
