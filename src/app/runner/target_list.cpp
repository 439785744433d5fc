/*
 * Filters the screen targets by a wildcard pattern and prints one aligned line for each match, or
 * a note when there is none.
 */
#include "app/runner/target_list.h"

#include <cstdio>
#include <ostream>

#include "app/runner/screen_target.h"
#include "engine/core/game_object.h"

namespace app {

bool MatchesPattern(const std::string& pattern, const std::string& name) {
  std::size_t p = 0, n = 0, star = std::string::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star first stands for nothing; its place is remembered, and only the latest star ever
      // needs another try.
      star = p++;
      resume = n;
    } else if (star != std::string::npos) {
      // On a mismatch the star takes one more character. With a*b against acbb it first takes c,
      // then, as the name goes on after the first b, takes that as well.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

void PrintScreenTargets(engine::World& world, engine::Vector2 screenSize, const std::string& pattern,
                        std::ostream& out) {
  char size[64];
  std::snprintf(size, sizeof size, "%.0fx%.0f", screenSize.x, screenSize.y);
  out << "zookeeper: clickable on a " << size
      << " screen (pixels from the bottom left: x0 y0 x1 y1), matching '" << pattern << "':\n";
  int shown = 0;
  for (const ScreenTarget& t : AllScreenTargets(world, screenSize)) {
    const std::string path = ScreenTargetPath(t);
    if (!MatchesPattern(pattern, t.object->Name()) && !MatchesPattern(pattern, path)) continue;
    char rect[96];
    std::snprintf(rect, sizeof rect, "%6.0f %6.0f %6.0f %6.0f", t.rect.min.x, t.rect.min.y, t.rect.max.x,
                  t.rect.max.y);
    out << (t.widget ? "widget " : "object ") << rect << "  " << path;
    if (!t.error.empty()) out << "  (" << t.error << ")";
    out << "\n";
    ++shown;
  }
  if (shown == 0) out << "  nothing active matches\n";
}

}  // namespace app
