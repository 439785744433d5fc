/*
 * Holds named text settings in one process-wide map guarded by a mutex, with the environment as a
 * second source. Get and Has first see that the default file has been merged in, then look in the
 * map, and only after that at the environment. Set and LoadFile replace what the map holds, while
 * the default file fills only names not yet present. The mutex is not recursive, so code that runs
 * under it, DefaultPath included, must not call back into Get, Has or Set.
 */
#include "engine/services/service_settings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/app_folders.h"
#include "engine/core/log.h"

namespace engine {

namespace {

struct SettingsState {
  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> values;
  bool fileLoaded = false;
};

SettingsState& State() {
  static SettingsState state;
  return state;
}

std::string Trim(std::string_view text) {
  std::size_t a = 0, b = text.size();
  while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
  return std::string(text.substr(a, b - a));
}

// "ads.unit-id" becomes ZK_ADS_UNIT_ID, so names that differ only in case or punctuation share one
// variable.
std::string EnvironmentName(std::string_view name) {
  std::string env = "ZK_";
  for (char c : name)
    env += std::isalnum(static_cast<unsigned char>(c))
               ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
               : '_';
  return env;
}

bool ParseInto(std::istream& in, std::map<std::string, std::string, std::less<>>& values,
               const std::filesystem::path& path) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    // Splitting at the first '=' keeps later ones in the value: "a = b=c" stores "b=c" under "a".
    // A line "a =" stores an empty value, which Get returns instead of the fallback.
    std::size_t eq = trimmed.find('=');
    if (eq == std::string::npos || eq == 0) {
      // Gives the line number but not its text, since that may hold a key.
      Log::Warning("settings '" + path.string() + "' line " + std::to_string(number) +
                   ": expected name = value");
      continue;
    }
    values[Trim(std::string_view(trimmed).substr(0, eq))] =
        Trim(std::string_view(trimmed).substr(eq + 1));
  }
  return true;
}

void EnsureFileLoaded(SettingsState& state) {
  if (state.fileLoaded) return;
  // Set before the file is looked for, so a missing one is not searched for again until Reset.
  state.fileLoaded = true;
  std::filesystem::path path = ServiceSettings::DefaultPath();
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return;
  std::ifstream in(path);
  std::map<std::string, std::string, std::less<>> fromFile;
  ParseInto(in, fromFile, path);
  // Values set in code before the first read win over the file.
  for (auto& [key, value] : fromFile) state.values.emplace(key, value);
}

}  // namespace

std::string ServiceSettings::Get(std::string_view name, std::string_view fallback) {
  SettingsState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  EnsureFileLoaded(state);
  if (auto it = state.values.find(name); it != state.values.end()) return it->second;
  if (const char* env = std::getenv(EnvironmentName(name).c_str())) return env;
  return std::string(fallback);
}

int ServiceSettings::GetInt(std::string_view name, int fallback) {
  std::string text = Get(name);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number in range: "42" gives 42, while "42px", "+5" and an empty text
  // give the fallback.
  return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

bool ServiceSettings::Has(std::string_view name) {
  SettingsState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  EnsureFileLoaded(state);
  return state.values.count(name) > 0 || std::getenv(EnvironmentName(name).c_str()) != nullptr;
}

void ServiceSettings::Set(std::string_view name, std::string_view value) {
  SettingsState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.values[std::string(name)] = std::string(value);
}

bool ServiceSettings::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Warning("settings '" + path.string() + "' could not be read");
    return false;
  }
  SettingsState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  // Keeps a later Get from merging in the default file as well.
  state.fileLoaded = true;
  return ParseInto(in, state.values, path);
}

void ServiceSettings::Reset() {
  SettingsState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.values.clear();
  state.fileLoaded = false;
}

std::filesystem::path ServiceSettings::DefaultPath() {
  const std::filesystem::path folder = UserConfigFolder();
  return folder.empty() ? folder : folder / "services.conf";
}

}  // namespace engine
