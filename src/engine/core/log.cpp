/*
 * Passes each line first to the live captures, then through the on/off switch and the minimum
 * level, and finally to stderr, where consecutive repeats are folded into a count. The switches,
 * the capture list and the pending repeat are shared by the whole program.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
bool output_enabled = true;
bool output_pinned = false;
LogLevel minimum_level = LogLevel::Info;
std::vector<LogCapture*> captures;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}

// The console shows a line repeated frame after frame once, then its count;
// captures still record every line.
struct Repeats {
  LogLevel level = LogLevel::Info;
  std::string text;
  long count = 0;  // times written since it was printed

  // Empty text stands for "nothing printed yet", so empty lines never count as repeats and each
  // one is printed.
  bool Same(LogLevel l, std::string_view t) const { return !text.empty() && l == level && t == text; }
  void Flush() {
    // Once more is shown as itself: a count line would be no shorter.
    if (count == 1) std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
    // A line written five times is printed once and then counted as 4 more; written twice, it
    // simply appears twice.
    if (count > 1) std::fprintf(stderr, "  (the line above %ld more times)\n", count);
    count = 0;
  }
  // Runs for the global at normal program exit, so a count still pending is printed then.
  ~Repeats() { Flush(); }
};
Repeats repeats;

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  // Comes before the filters, so captures also record lines that the switch or level keeps off the
  // console.
  for (LogCapture* capture : captures) capture->lines_.push_back({level, std::string(text)});
  // A filtered line returns before the repeat check and so does not break a run of equal lines
  // around it.
  if (!output_enabled || level < minimum_level) return;
  if (repeats.Same(level, text)) {
    ++repeats.count;
    return;
  }
  repeats.Flush();
  repeats.level = level;
  repeats.text = text;
  // A string_view need not end in a null character, so its length is passed as the precision.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::FlushRepeats() { repeats.Flush(); }

void Log::SetEnabled(bool enabled) { output_enabled = enabled || output_pinned; }
// Unpinning leaves the output as it is; it takes a later SetEnabled(false) to silence it.
void Log::PinEnabled(bool pinned) {
  output_pinned = pinned;
  if (pinned) output_enabled = true;
}
bool Log::IsEnabled() { return output_enabled; }
void Log::SetMinimumLevel(LogLevel level) { minimum_level = level; }

LogCapture::LogCapture() { captures.push_back(this); }
LogCapture::~LogCapture() { std::erase(captures, this); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts matching lines, not occurrences: a line that holds the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.text.find(fragment) != std::string::npos;
  }));
}

}  // namespace engine
