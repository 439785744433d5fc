// Frame-time figures of a benchmark run: median, mean and 99th percentile of
// the measured frames, in microseconds, for the whole frame and for its parts
// (logic, physics steps, drawing and presenting).
#pragma once

#include <string>
#include <vector>

namespace app {

// One measured frame; logic is what the whole leaves after physics and drawing.
struct FrameSample {
  double totalUs = 0;
  double physicsUs = 0;
  double drawUs = 0;
};

struct FrameStats {
  int frames = 0;
  double medianUs = 0;
  double meanUs = 0;
  double p99Us = 0;
};

FrameStats SummarizeFrameTimes(std::vector<double> microseconds);
std::string FormatFrameStats(const FrameStats& stats);
// The whole frame's line, then one line each for logic and physics, and for
// drawing when `drawn`.
std::string FormatFrameReport(const std::vector<FrameSample>& samples, bool drawn);

}  // namespace app
