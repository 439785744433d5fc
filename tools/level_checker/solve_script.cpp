/*
 * Turns solutions into timed text commands by moving one clock forward through the whole script,
 * so each level's drags start only after the waits added for the levels before it.
 */
#include "level_checker/solve_script.h"

#include <cstdio>
#include <string>

#include "game/puzzle/level_flow_timing.h"

namespace tools {

using namespace game::puzzle;

namespace {

constexpr float kDragPixels = 120;
constexpr float kDragSeconds = 0.2f;

// Fixed two decimals, so 0.2 becomes "0.20"; the pixel distances go through it as well.
std::string Seconds(double t) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", t);
  return text;
}

}  // namespace

void WriteSolveScript(std::ostream& out, const std::vector<PuzzleLevel>& levels,
                      const std::vector<Solution>& solutions) {
  out << "# Plays the checker's fewest-swipe solution of each level in order.\n";
  double t = kScriptStartTap;
  out << "at " << Seconds(t) << " press-button " << kStartButtonName << "\n";
  t += kScriptFirstSwipeDelay;
  // Pairs the lists by index and stops at the end of the shorter one.
  for (std::size_t i = 0; i < levels.size() && i < solutions.size(); ++i) {
    out << "# " << levels[i].file << ": " << solutions[i].swipes.size() << " swipes\n";
    for (const Swipe& s : solutions[i].swipes) {
      const engine::Vector3 v = RunVector(s.run);
      // The run's x and z become the two drag distances: x = 1, z = 0 gives "120.00 0.00".
      out << "at " << Seconds(t) << " drag " << PieceObjectName(s.piece) << " "
          << Seconds(v.x * kDragPixels) << " " << Seconds(v.z * kDragPixels) << " for "
          << Seconds(kDragSeconds) << "\n";
      t += kScriptSwipeGap;
    }
    // The last animals drive off and the coins fly; the last coin moves on.
    t += kScriptWinWait;
  }
}

}  // namespace tools
