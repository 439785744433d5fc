// A game killed at any moment leaves a store that opens, holds whole frames
// only, and has lost nothing it had committed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kKeysPerFrame = 200;

std::string FrameKey(int i) { return "frame key " + std::to_string(i); }

// The child: from the stored frame on, writes frames whose every key holds
// the frame number (every 7th frame starts with a full reset), commits each
// and reports the committed number through the pipe. Never returns.
[[noreturn]] void WriteFramesUntilKilled(const fs::path& path, int reportPipe) {
  Log::SetEnabled(false);
  PreferenceStore store(path);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int frame = store.GetInt("frame") + 1; std::chrono::steady_clock::now() < giveUp; ++frame) {
    if (frame % 7 == 0) store.DeleteAll();
    store.SetInt("frame", frame);
    for (int i = 0; i < kKeysPerFrame; ++i) store.SetInt(FrameKey(i), frame);
    store.SetString("frame text", std::to_string(frame));
    if (!store.CommitIfChanged()) _exit(3);
    if (write(reportPipe, &frame, sizeof frame) != sizeof frame) _exit(4);
  }
  _exit(0);
}

// The last frame number the child reported as committed.
int LastReported(int readEnd) {
  int last = 0, frame = 0;
  while (read(readEnd, &frame, sizeof frame) == sizeof frame) last = frame;
  return last;
}

TEST(CrashSafety, KilledWritersNeverLeaveABrokenOrPartialStore) {
  testing::TempFolder folder;
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayMicros(0, 30000);
  int committedBefore = 0;
  for (int round = 0; round < 40; ++round) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(channel[0]);
      WriteFramesUntilKilled(folder.Store(), channel[1]);
    }
    close(channel[1]);
    // Most kills land among the frames; every fourth may land while the
    // store is still being opened or created.
    const bool whileOpening = round % 4 == 0;
    int reported = 0;
    if (!whileOpening && read(channel[0], &reported, sizeof reported) != sizeof reported) {
      reported = 0;
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(whileOpening ? delayMicros(random) / 6 : delayMicros(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the writer stopped by itself";
    reported = std::max(reported, LastReported(channel[0]));
    close(channel[0]);

    LogCapture log;
    PreferenceStore store(folder.Store());
    ASSERT_TRUE(log.Lines().empty()) << "round " << round << ": " << log.Lines()[0].text;
    const int frame = store.GetInt("frame");
    // The kill may land between a commit and its report: one frame more.
    ASSERT_GE(frame, std::max(reported, committedBefore)) << "round " << round;
    ASSERT_LE(frame, std::max(reported, committedBefore) + 1) << "round " << round;
    if (frame > 0) {
      ASSERT_EQ(store.Entries().size(), kKeysPerFrame + 2u) << "round " << round;
      for (int i = 0; i < kKeysPerFrame; ++i) {
        ASSERT_EQ(store.GetInt(FrameKey(i)), frame) << "round " << round << ", key " << i;
      }
      ASSERT_EQ(store.GetString("frame text"), std::to_string(frame)) << "round " << round;
    }
    committedBefore = frame;
  }
  EXPECT_GE(committedBefore, 30) << "the writer hardly committed anything";
}

}  // namespace
}  // namespace engine
