#include "app/runner/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace app {

namespace {

// Nearest-rank percentile of sorted values.
double Percentile(const std::vector<double>& sorted, double p) {
  auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

FrameStats SummarizeFrameTimes(std::vector<double> ms) {
  FrameStats stats;
  stats.frames = static_cast<int>(ms.size());
  if (ms.empty()) return stats;
  std::sort(ms.begin(), ms.end());
  std::size_t mid = ms.size() / 2;
  stats.medianMs = ms.size() % 2 ? ms[mid] : (ms[mid - 1] + ms[mid]) / 2;
  stats.meanMs = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
  stats.p99Ms = Percentile(ms, 99);
  return stats;
}

std::string FormatFrameStats(const FrameStats& stats) {
  char line[160];
  std::snprintf(line, sizeof line,
                "frames %d: median %.2f ms, mean %.2f ms, 99th percentile %.2f ms", stats.frames,
                stats.medianMs, stats.meanMs, stats.p99Ms);
  return line;
}

}  // namespace app
