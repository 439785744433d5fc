/*
 * Turns script text into commands sorted by time, collecting an error for each line it cannot use.
 * LoadInputScript reads the file within a size limit and hands the text to ParseInputScript, which
 * goes line by line: Words splits, ParseLine reads the time and looks up the verb, and
 * ReadArguments checks the rest against that verb's table entry. A bad line does not stop the
 * parse, so one run reports the mistakes of the whole script, and the good commands are kept
 * beside them.
 */
#include "app/runner/input_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/runner/key_names.h"

namespace app {

namespace {

// Splits on spaces; "double quoted" words may hold spaces; a '#' that starts
// a word begins a comment to the end of the line.
std::optional<std::vector<std::string>> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    if (line[i] == '"') {
      auto close = line.find('"', i + 1);
      // Nullopt means a broken line, unlike an empty list, which is a blank or comment line.
      if (close == std::string::npos) return std::nullopt;
      words.push_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    std::size_t end = i;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

std::optional<double> Number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole word must be the number, so "1.5s" fails on ptr != end. from_chars also reads "inf"
  // and "nan", which isfinite turns away, and it takes no leading '+'.
  if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Axis values and pixel moves are floats in the game: refused here, not
// turned into infinities later.
bool FitsAFloat(double value) { return std::fabs(value) <= FLT_MAX; }

// One row of the grammar: ReadArguments derives the exact word count from it, so a new action with
// this shape of arguments needs no parsing code of its own.
struct Verb {
  ScriptAction action;
  int values;        // numbers after the name
  bool hasDuration;  // "for S" at the end
  const char* usage;
};

// Built once, on the first call. "tap" and "click" are two spellings of the same action.
const std::map<std::string, Verb>& Verbs() {
  static const std::map<std::string, Verb> verbs = {
      {"press-button", {ScriptAction::PressUiButton, 0, false, "press-button OBJECT"}},
      {"hold-axis", {ScriptAction::HoldAxis, 1, true, "hold-axis AXIS VALUE for SECONDS"}},
      {"axis", {ScriptAction::SetAxis, 1, false, "axis AXIS VALUE"}},
      {"button", {ScriptAction::Button, 0, false, "button NAME"}},
      {"hold-button", {ScriptAction::HoldButton, 0, true, "hold-button NAME for SECONDS"}},
      {"key", {ScriptAction::Key, 0, false, "key KEY"}},
      {"hold-key", {ScriptAction::HoldKey, 0, true, "hold-key KEY for SECONDS"}},
      {"tap", {ScriptAction::Tap, 0, false, "tap OBJECT"}},
      {"click", {ScriptAction::Tap, 0, false, "click OBJECT"}},
      {"drag", {ScriptAction::Drag, 2, true, "drag OBJECT DX DY for SECONDS"}},
      {"deep-link", {ScriptAction::DeepLink, 0, false, "deep-link URL"}},
      {"finger", {ScriptAction::Finger, 4, true, "finger ID X Y DX DY for SECONDS"}},
  };
  return verbs;
}

// Fills `command` from the words after the verb; an error text otherwise.
std::string ReadArguments(const Verb& verb, const std::vector<std::string>& args,
                          ScriptCommand& command) {
  // The name, the numbers, and two words for "for S": drag wants 1 + 2 + 2 = 5, as in "Crate 120
  // -40 for 0.5".
  std::size_t expected = 1 + static_cast<std::size_t>(verb.values) + (verb.hasDuration ? 2 : 0);
  if (args.size() != expected) return std::string("expected '") + verb.usage + "'";
  command.name = args[0];
  // A quoted "" counts as a word, so it passes the count above and has to be caught here.
  if (command.name.empty()) return "an empty name";
  std::size_t next = 1;
  for (int i = 0; i < verb.values; ++i) {
    auto value = Number(args[next++]);
    if (!value) return "'" + args[next - 1] + "' is not a number";
    if (!FitsAFloat(*value)) return "'" + args[next - 1] + "' is beyond the range of a float";
    // Numbers fill the value fields in order. There are four slots, so a verb's `values` must not
    // exceed 4.
    float* slots[] = {&command.value, &command.value2, &command.value3, &command.value4};
    *slots[i] = static_cast<float>(*value);
  }
  if (verb.hasDuration) {
    if (args[next] != "for") return std::string("expected '") + verb.usage + "'";
    auto seconds = Number(args[next + 1]);
    if (!seconds || *seconds <= 0) return "'" + args[next + 1] + "' is not a duration above 0";
    command.duration = *seconds;
  }
  if (command.action == ScriptAction::Finger) {
    // The id stays in `name` as text; here it is only checked to be a whole number, so 1.5 is
    // refused.
    auto id = Number(command.name);
    if (!id || *id < 0 || *id > 9 || *id != std::floor(*id)) return "'" + command.name + "' is not a finger from 0 to 9";
  }
  if (command.action == ScriptAction::Key || command.action == ScriptAction::HoldKey) {
    // The key is resolved while parsing, so that a misspelt name is reported with its line before
    // anything plays.
    auto key = KeyFromName(command.name);
    if (!key) return "unknown key '" + command.name + "'";
    command.key = *key;
  }
  return {};
}

std::string ParseLine(const std::vector<std::string>& words, ScriptCommand& command) {
  // With three words present, words[2] can be read and the argument list may still be empty, which
  // ReadArguments reports with the verb's usage.
  if (words.size() < 3 || words[0] != "at") return "expected 'at SECONDS ACTION ...'";
  auto time = Number(words[1]);
  if (!time || *time < 0) return "'" + words[1] + "' is not a time of 0 or more seconds";
  command.time = *time;
  auto verb = Verbs().find(words[2]);
  if (verb == Verbs().end())
    return "unknown action '" + words[2] +
           "' (press-button, click, tap, drag, hold-axis, axis, button, hold-button, key, hold-key, deep-link)";
  // Must be set before ReadArguments, whose finger and key checks depend on the action.
  command.action = verb->second.action;
  return ReadArguments(verb->second, {words.begin() + 3, words.end()}, command);
}

}  // namespace

InputScript ParseInputScript(const std::string& text) {
  InputScript script;
  if (std::count(text.begin(), text.end(), '\n') >= kMaxScriptLines) {
    script.errors.push_back(
        {0, "more than " + std::to_string(kMaxScriptLines) + " lines; nothing was read"});
    return script;
  }
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto words = Words(line);
    if (!words) {
      script.errors.push_back({number, "a quote that is not closed"});
      continue;
    }
    if (words->empty()) continue;
    ScriptCommand command;
    command.line = number;
    std::string error = ParseLine(*words, command);
    if (error.empty())
      script.commands.push_back(command);
    else
      script.errors.push_back({number, error});
  }
  // Lines may be written in any order. The stable sort keeps file order for equal times, so of two
  // "at 2" lines setting the same axis, the later one still comes last.
  std::stable_sort(script.commands.begin(), script.commands.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
  return script;
}

// Read in pieces, so that an endless file (/dev/zero) or a huge one is refused
// once it passes the limit instead of exhausting memory.
InputScript LoadInputScript(const std::string& path) {
  InputScript script;
  // The error_code overload does not throw; a path that cannot be examined falls through to the
  // open below, which reports it. Folders need their own test because some platforms let them be
  // opened like files.
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) {
    script.errors.push_back({0, "is a folder, not a script"});
    return script;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    script.errors.push_back({0, "cannot read the file"});
    return script;
  }
  std::string text;
  char chunk[1 << 16];
  // The last piece is usually short: read() then fails although gcount() is above 0, and those
  // bytes still have to be appended.
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(file.gcount()));
    // Checked after each piece, so memory holds at most one 64 KB piece beyond the limit. A file
    // of exactly 16 MB passes.
    if (text.size() > kMaxScriptBytes) {
      script.errors.push_back({0, "larger than " + std::to_string(kMaxScriptBytes >> 20) +
                                      " MB; nothing was read"});
      return script;
    }
  }
  // The loop ends on a read error as well as at the end of the file; bad() tells them apart, so a
  // half-read script is not played.
  if (file.bad()) {
    script.errors.push_back({0, "cannot read the file"});
    return script;
  }
  return ParseInputScript(text);
}

}  // namespace app
