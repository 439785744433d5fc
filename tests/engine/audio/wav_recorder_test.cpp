// A headless recording: the game's clock drives the mix, cues say when each
// sound started, the file is a valid WAV, and 3D sources fade with distance.
#include "engine/audio/wav_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "support/world_fixture.h"

namespace {

// Checks a recorder that collects the mixed sound for reading back, and the volume a 3D source
// gets from its distance. The fixture installs the recorder as the AudioSystem's device, so
// sources play through the usual calls and the frames a test runs decide how many samples arrive.
class WavRecorderTest : public testing_support::WorldTest {
 protected:
  WavRecorderTest() {
    auto device = std::make_unique<engine::WavRecorder>();
    // The AudioSystem takes ownership below, so the raw pointer must be read before the move and
    // is valid only while the system keeps this device.
    recorder = device.get();
    world.System<engine::AudioSystem>().SetDevice(std::move(device));
  }
  engine::WavRecorder* recorder;
  engine::AudioClipPtr beep = engine::AudioClip::FromSamples("Beep", std::vector<float>(4410, 0.5f));
};

TEST_F(WavRecorderTest, RecordsAtTheGamesClockWithCuesAndWritesAWav) {
  auto* source = Create("Speaker").AddComponent<engine::AudioSource>();
  RunFrames(30);
  source->PlayOneShot(beep);
  RunFrames(30);
  // The 60 frames make one second; 1500 samples of slack is about two frames at 735 each.
  EXPECT_NEAR(recorder->Samples().size(), 44100, 1500) << "a second of game time";
  ASSERT_EQ(recorder->Cues().size(), 1u);
  EXPECT_NEAR(recorder->Cues()[0].seconds, 0.5, 0.02);
  EXPECT_NEAR(recorder->Peak(), 0.5f, 1e-3f);
  std::string path = (std::filesystem::temp_directory_path() / "zk_wav_recorder_test.wav").string();
  std::string error;
  ASSERT_TRUE(recorder->Write(path, error)) << error;
  std::ifstream file(path, std::ios::binary);
  char riff[4];
  file.read(riff, 4);
  EXPECT_EQ(std::string(riff, 4), "RIFF");
  // A 44-byte header, then two bytes per sample.
  EXPECT_EQ(std::filesystem::file_size(path), 44 + recorder->Samples().size() * 2);
  std::filesystem::remove(path);
  EXPECT_FALSE(recorder->Write("/nonexistent-dir/x.wav", error));
  EXPECT_NE(error.find("/nonexistent-dir/x.wav"), std::string::npos);
}

TEST_F(WavRecorderTest, ThreeDSourcesFadeWithDistanceFromTheListener) {
  Create("Ears").AddComponent<engine::AudioListener>();
  engine::GameObject& speaker = Create("Speaker");
  auto* source = speaker.AddComponent<engine::AudioSource>();
  source->spatialBlend = 1;
  source->minDistance = 2;
  source->maxDistance = 20;
  // Full level up to minDistance, silence past maxDistance, a squared fade between: at 11, (20 -
  // 11) / (20 - 2) = 0.5, and 0.5 squared is 0.25.
  const std::pair<float, float> cases[] = {{1, 1}, {11, 0.25f}, {25, 0}};
  for (auto [distance, level] : cases) {
    speaker.transform().SetPosition({distance, 0, 0});
    EXPECT_NEAR(source->EffectiveVolume(), level, 1e-4f) << distance;
  }
}

}  // namespace
