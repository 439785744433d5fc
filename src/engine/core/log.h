// The log: three levels, an on/off switch for its output, and a capture that
// tests use to read what was written. Plain text lines, one per call; on the
// console a line written again and again shows once, followed by its count.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Switches the output (stderr) off or on; captures keep recording.
  static void SetEnabled(bool enabled);
  // A pinned output ignores SetEnabled(false): the headless runner's log is
  // its output, so the game switching logs off must not silence it.
  static void PinEnabled(bool pinned);
  static bool IsEnabled();
  static void SetMinimumLevel(LogLevel level);
  // Prints the count of a line still repeating (at the end of a run).
  static void FlushRepeats();
};

// Records every line written while it lives; captures nest.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
};

}  // namespace engine
