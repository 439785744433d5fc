#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
bool output_enabled = true;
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
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  for (LogCapture* capture : captures) capture->lines_.push_back({level, std::string(text)});
  if (!output_enabled || level < minimum_level) return;
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::SetEnabled(bool enabled) { output_enabled = enabled; }
bool Log::IsEnabled() { return output_enabled; }
void Log::SetMinimumLevel(LogLevel level) { minimum_level = level; }

LogCapture::LogCapture() { captures.push_back(this); }
LogCapture::~LogCapture() { std::erase(captures, this); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.text.find(fragment) != std::string::npos;
  }));
}

}  // namespace engine
