// The console shows a line written frame after frame once with its count, so
// a per-frame line does not bury the rest; captures still get every line.
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(LogRepeats, ARepeatedLineShowsOnceThenItsCountAndCapturesKeepEveryOne) {
  LogCapture capture;
  testing::internal::CaptureStderr();
  Log::Info("first");
  for (int i = 0; i < 5; ++i) Log::Info("player node psoition (1.00, 0.00, 2.00)");
  Log::Warning("player node psoition (1.00, 0.00, 2.00)");  // another level is another line
  Log::Info("last");
  Log::Info("last");
  Log::FlushRepeats();
  std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown,
            "first\n"
            "player node psoition (1.00, 0.00, 2.00)\n"
            "  (the line above 4 more times)\n"
            "warning: player node psoition (1.00, 0.00, 2.00)\n"
            "last\n"
            "last\n");
  EXPECT_EQ(capture.Count("player node psoition"), 6);
}

}  // namespace
}  // namespace engine
