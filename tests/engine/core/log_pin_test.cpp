// A pinned log keeps its output on when the game switches logging off (the
// headless runner's log is its output); unpinned, the game's switch holds.
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

TEST(LogPin, APinnedLogIgnoresTheGameSwitchingItOff) {
  engine::Log::PinEnabled(true);
  engine::Log::SetEnabled(false);
  EXPECT_TRUE(engine::Log::IsEnabled());
  engine::Log::PinEnabled(false);
  engine::Log::SetEnabled(false);
  EXPECT_FALSE(engine::Log::IsEnabled());
  engine::Log::SetEnabled(true);
}

}  // namespace
