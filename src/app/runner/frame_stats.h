// Frame-time figures of a benchmark run: median, mean and 99th percentile of
// the measured frame times, in milliseconds.
#pragma once

#include <string>
#include <vector>

namespace app {

struct FrameStats {
  int frames = 0;
  double medianMs = 0;
  double meanMs = 0;
  double p99Ms = 0;
};

FrameStats SummarizeFrameTimes(std::vector<double> milliseconds);
std::string FormatFrameStats(const FrameStats& stats);

}  // namespace app
