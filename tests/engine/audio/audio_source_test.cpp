#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "support/world_fixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

class AudioSourceTest : public testing_support::WorldTest {
 protected:
  engine::GameObject& go = Create("SFX_Audio");
  AudioSource* source = go.AddComponent<AudioSource>();
  engine::AudioClipPtr splash = AudioClip::Create("Splash", 0.5f);
};

// A clip plays for its length and then the source falls silent.
TEST_F(AudioSourceTest, StopsAfterClipLength) {
  source->clip = splash;
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.4f);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(world.System<engine::AudioSystem>().PlayingCount(), 0u);
}

// Sound keeps real time: a stopped game clock does not hold a clip.
TEST_F(AudioSourceTest, RealTimeIgnoresTimeScale) {
  engine::Time::SetTimeScale(0);
  source->clip = splash;
  source->Play();
  RunSeconds(0.6f);
  EXPECT_FALSE(source->IsPlaying());
}

// A looping clip plays on; Stop ends it; playing again after a stop works.
TEST_F(AudioSourceTest, LoopUntilStopped) {
  source->clip = splash;
  source->loop = true;
  source->Play();
  RunSeconds(2);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_LT(source->Time(), 0.5f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  RunFrames(1);
  source->loop = false;
  source->Play();
  RunSeconds(0.25f);
  EXPECT_TRUE(source->IsPlaying());
}

// A one-shot keeps the source busy for its own length without changing the clip.
TEST_F(AudioSourceTest, OneShotKeepsSourceBusy) {
  source->PlayOneShot(AudioClip::Create("Horn", 1));
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->clip, nullptr);
  RunSeconds(0.6f);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.5f);
  EXPECT_FALSE(source->IsPlaying());
}

// A source that is disabled or on an inactive object does not play, and
// disabling a playing source stops it; nothing to play is no error.
TEST_F(AudioSourceTest, InactiveSourcesStaySilent) {
  source->clip = splash;
  source->SetEnabled(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  source->SetEnabled(true);
  source->Play();
  go.SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  go.SetActive(true);
  source->clip = nullptr;
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->IsPlaying());
}

// What is heard is volume x listener volume, and nothing when muted.
TEST_F(AudioSourceTest, VolumeMuteAndListener) {
  source->SetVolume(0.5f);
  engine::AudioListener::SetVolume(0.5f);
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.25f);
  source->SetMute(true);
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0);
  source->SetVolume(3);
  EXPECT_FLOAT_EQ(source->Volume(), 1);
}

// Play on awake starts the clip when the object becomes active.
TEST_F(AudioSourceTest, PlayOnAwake) {
  AudioSource* bgm = nullptr;
  {
    engine::World::BuildScope scope(world);
    bgm = Create("BGM").AddComponent<AudioSource>();
    bgm->clip = AudioClip::Create("Theme", 60);
    bgm->loop = true;
    EXPECT_FALSE(bgm->IsPlaying());
  }
  EXPECT_TRUE(bgm->IsPlaying());
}

}  // namespace
