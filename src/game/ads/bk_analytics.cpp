/*
 * Cleans event names and writes them to the log.
 */
#include "game/ads/bk_analytics.h"

#include "engine/core/log.h"

namespace game {

namespace {
bool Kept(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

std::string BKAnalytics::Filter(std::string_view text) {
  // A name made up wholly of these characters gives an empty result.
  std::size_t start = 0;
  while (start < text.size() &&
         (text[start] == '.' || text[start] == ' ' || (text[start] >= '0' && text[start] <= '9')))
    ++start;
  std::string out;
  bool inRun = false;
  for (char c : text.substr(start)) {
    // Done before the test, so each blank gives its own "_" while other characters share one per
    // run: "1. Level 5!?" becomes "Level_5_" and "a  b" becomes "a__b".
    if (c == ' ') c = '_';
    if (Kept(c)) {
      out += c;
      inRun = false;
    } else if (!inRun) {
      out += '_';
      inRun = true;
    }
  }
  return out;
}

void BKAnalytics::LogScreen(std::string_view text) { engine::Log::Info(Filter(text)); }

void AnalyticCallHandler::GoogleAnalytic(std::string_view text) {
  try {
    BKAnalytics::LogScreen(text);
    BKAnalytics::LogScreen(text);
  } catch (...) {
    engine::Log::Info("Analytic Error on : " + std::string(text));
  }
}

}  // namespace game
