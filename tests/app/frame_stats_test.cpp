// Benchmark frame reports: percentiles by nearest rank, logic as what a frame
// leaves after physics and drawing, and a drawing line only for drawn runs.
#include "app/runner/frame_stats.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(FrameStats, MedianMeanAndNearestRankPercentile) {
  struct Case {
    std::vector<double> us;
    double median, mean, p99;
  };
  const Case cases[] = {
      {{5}, 5, 5, 5},
      {{4, 1, 3, 2}, 2.5, 2.5, 4},
  };
  for (const Case& c : cases) {
    FrameStats s = SummarizeFrameTimes(c.us);
    EXPECT_EQ(s.frames, static_cast<int>(c.us.size()));
    EXPECT_DOUBLE_EQ(s.medianUs, c.median);
    EXPECT_DOUBLE_EQ(s.meanUs, c.mean);
    EXPECT_DOUBLE_EQ(s.p99Us, c.p99);
  }
  std::vector<double> hundred(100, 1.0);
  hundred.back() = 50;
  EXPECT_DOUBLE_EQ(SummarizeFrameTimes(hundred).p99Us, 1);
}

TEST(FrameStats, ReportSplitsLogicFromPhysicsAndDrawing) {
  std::vector<FrameSample> samples = {{100, 30, 50}, {100, 30, 50}, {100, 30, 50}};
  std::string headless = FormatFrameReport({{40, 15, 0}}, false);
  EXPECT_EQ(headless,
            "frames 1: median 40.0 us, mean 40.0 us, 99th percentile 40.0 us\n"
            "  logic:   median 25.0 us, mean 25.0 us, 99th percentile 25.0 us\n"
            "  physics: median 15.0 us, mean 15.0 us, 99th percentile 15.0 us");
  std::string drawn = FormatFrameReport(samples, true);
  EXPECT_NE(drawn.find("logic:   median 20.0 us"), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("drawing: median 50.0 us"), std::string::npos) << drawn;
}

}  // namespace
}  // namespace app
