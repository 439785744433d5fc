/*
 * Turns a run's frame samples into a short text report. FormatFrameReport splits the samples into
 * one column per part, SummarizeFrameTimes reduces each column to its figures, and
 * FormatFrameStats words them. As each column is sorted on its own, the medians of the parts need
 * not add up to the median of the whole.
 */
#include "app/runner/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace app {

namespace {

// Nearest-rank percentile of sorted values.
double Percentile(const std::vector<double>& sorted, double p) {
  // For 150 values the rank is ceil(148.5) = 149, index 148. The list must not be empty, which
  // SummarizeFrameTimes ensures by returning early.
  auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

FrameStats SummarizeFrameTimes(std::vector<double> us) {
  FrameStats stats;
  stats.frames = static_cast<int>(us.size());
  if (us.empty()) return stats;
  std::sort(us.begin(), us.end());
  std::size_t mid = us.size() / 2;
  // An even count averages the middle two: 10, 20, 30, 40 gives 25.
  stats.medianUs = us.size() % 2 ? us[mid] : (us[mid - 1] + us[mid]) / 2;
  stats.meanUs = std::accumulate(us.begin(), us.end(), 0.0) / static_cast<double>(us.size());
  stats.p99Us = Percentile(us, 99);
  return stats;
}

std::string FormatFrameStats(const FrameStats& stats) {
  char line[160];
  std::snprintf(line, sizeof line, "median %.1f us, mean %.1f us, 99th percentile %.1f us", stats.medianUs,
                stats.meanUs, stats.p99Us);
  return line;
}

std::string FormatFrameReport(const std::vector<FrameSample>& samples, bool drawn) {
  std::vector<double> total, logic, physics, draw;
  for (const FrameSample& s : samples) {
    total.push_back(s.totalUs);
    logic.push_back(s.totalUs - s.physicsUs - s.drawUs);
    physics.push_back(s.physicsUs);
    draw.push_back(s.drawUs);
  }
  std::string report = "frames " + std::to_string(samples.size()) + ": " + FormatFrameStats(SummarizeFrameTimes(total));
  report += "\n  logic:   " + FormatFrameStats(SummarizeFrameTimes(logic));
  report += "\n  physics: " + FormatFrameStats(SummarizeFrameTimes(physics));
  if (drawn) report += "\n  drawing: " + FormatFrameStats(SummarizeFrameTimes(draw));
  return report;
}

}  // namespace app
