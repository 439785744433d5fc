/*
 * Checks the words of a command, runs it on a store and returns the shell's exit code. The command
 * and its operand count are checked first, then whether the store has a file, and only then does a
 * handler run. Handlers that change the store finish through Save, so exit code 0 means the commit
 * succeeded. Results go to one stream and complaints to the other.
 */
#include "engine/prefs/prefs_command.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <optional>
#include <ostream>
#include <span>

#include "engine/prefs/preference_store.h"

namespace engine {

namespace {

constexpr const char* kUsage =
    "usage: prefs list | prefs get KEY | prefs set KEY int|float|string VALUE | prefs reset\n";

const char* TypeName(PreferenceType type) {
  switch (type) {
    case PreferenceType::Int: return "int";
    case PreferenceType::Float: return "float";
    case PreferenceType::String: return "string";
  }
  return "?";
}

// Keys may hold blanks (" GarbageAmount"), so a word that would not read back
// as one word is quoted with C-style escapes.
std::string Quoted(const std::string& text) {
  // Empty text is quoted too, or it would vanish from the printed line.
  bool plain = !text.empty();
  // Read as unsigned, so the bytes of UTF-8 letters lie above 0x7f instead of being negative and
  // passing for control characters; they print unchanged.
  for (unsigned char c : text) {
    if (c <= ' ' || c == '"' || c == '\\' || c == 0x7f) plain = false;
  }
  if (plain) return text;
  std::string result = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      result += '\\';
      result += static_cast<char>(c);
    } else if (c == '\n') {
      result += "\\n";
    } else if (c == '\t') {
      result += "\\t";
    } else if (c < ' ' || c == 0x7f) {
      const char* digits = "0123456789abcdef";
      result += "\\x";
      // The high four bits, then the low four: byte 0x1b gives 1 and b, printed as \x1b.
      result += digits[c >> 4];
      result += digits[c & 15];
    } else {
      result += static_cast<char>(c);
    }
  }
  return result + "\"";
}

void PrintEntry(std::ostream& out, const PreferenceEntry& entry) {
  // Only strings can need quotes; numbers are printed as they are.
  const std::string value = entry.type == PreferenceType::String ? Quoted(entry.value) : entry.value;
  out << Quoted(entry.key) << ' ' << TypeName(entry.type) << ' ' << value << '\n';
}

template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12abc" parses as 12 but stops early and is refused. Empty
  // text, a leading blank or plus sign, and a number out of range for T are refused as well.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

int Save(PreferenceStore& store, std::ostream& err) {
  if (!store.Save()) {
    err << "prefs: writing the store failed (see the log)\n";
    return 1;
  }
  return 0;
}

int List(PreferenceStore& store, std::ostream& out) {
  for (const PreferenceEntry& entry : store.Entries()) PrintEntry(out, entry);
  return 0;
}

int Get(PreferenceStore& store, const std::string& key, std::ostream& out, std::ostream& err) {
  // Searches the entries instead of calling a typed getter, because the type is not known
  // beforehand.
  for (const PreferenceEntry& entry : store.Entries()) {
    if (entry.key == key) {
      PrintEntry(out, entry);
      return 0;
    }
  }
  err << "prefs: no key " << Quoted(key) << '\n';
  return 1;
}

std::optional<PreferenceType> StoredType(const PreferenceStore& store, const std::string& key) {
  for (const PreferenceEntry& entry : store.Entries())
    if (entry.key == key) return entry.type;
  return std::nullopt;
}

// The type the key must keep: what the catalogue says, else what it holds.
std::optional<PreferenceType> RequiredType(const PreferenceStore& store, const std::string& key,
                                          const KeyTypeLookup& catalogue) {
  // An empty std::function tests false. Without a catalogue, or for a key it does not know, the
  // stored type decides, and a new key has none to keep.
  if (catalogue)
    if (std::optional<PreferenceType> type = catalogue(key)) return type;
  return StoredType(store, key);
}

int Set(PreferenceStore& store, std::span<const std::string> words, std::ostream& err,
        const KeyTypeLookup& catalogue) {
  // The caller has checked that there are exactly three words: key, type and value.
  const std::string& key = words[0];
  const std::string& type = words[1];
  const std::string& text = words[2];
  if (key.empty()) {
    err << "prefs: the key is empty\n";
    return 2;
  }
  // An unknown type name skips this check, so that the last branch below can report it as unknown
  // rather than as a mismatch.
  if (type == "int" || type == "float" || type == "string") {
    std::optional<PreferenceType> required = RequiredType(store, key, catalogue);
    // If gold holds an int, setting it as a float prints "gold holds an int, not a float" and
    // changes nothing.
    if (required && type != TypeName(*required)) {
      err << "prefs: " << Quoted(key) << " holds a" << (*required == PreferenceType::Int ? "n " : " ")
          << TypeName(*required) << ", not a " << type << "\n";
      return 2;
    }
  }
  if (type == "string") {
    store.SetString(key, text);
  } else if (type == "int") {
    std::optional<int> value = ParseNumber<int>(text);
    if (!value) {
      err << "prefs: '" << text << "' is not an int (a whole number from -2147483648 to 2147483647)\n";
      return 2;
    }
    store.SetInt(key, *value);
  } else if (type == "float") {
    // Read as a double, so that a value too small for a float (1e-50) rounds
    // as any finite float does instead of being refused.
    std::optional<double> wide = ParseNumber<double>(text);
    std::optional<float> value;
    // The range is checked before the cast, since converting a double beyond the float range is
    // undefined; 1e39 is refused here. The finite test is needed because from_chars also accepts
    // "inf" and "nan".
    if (wide && std::isfinite(*wide) && std::fabs(*wide) <= FLT_MAX) value = static_cast<float>(*wide);
    if (!value) {
      err << "prefs: '" << text << "' is not a finite float (for example 0.5 or -2e3)\n";
      return 2;
    }
    store.SetFloat(key, *value);
  } else {
    err << "prefs: unknown type '" << type << "' (int, float or string)\n";
    return 2;
  }
  return Save(store, err);
}

int Reset(PreferenceStore& store, std::ostream& out, std::ostream& err) {
  // Counted now, because DeleteAll empties the map.
  const size_t count = store.Entries().size();
  store.DeleteAll();
  const int status = Save(store, err);
  if (status == 0) out << "prefs: deleted " << count << " keys\n";
  return status;
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args, PreferenceStore& store, std::ostream& out,
                    std::ostream& err, const KeyTypeLookup& catalogue) {
  std::span<const std::string> words(args);
  if (!words.empty() && words[0] == "prefs") words = words.subspan(1);
  const std::string command = words.empty() ? "" : words[0];
  // The command itself is not an operand: "set gold int 5" has 3. The test for empty keeps the
  // unsigned subtraction from wrapping around.
  const size_t operands = words.empty() ? 0 : words.size() - 1;
  const bool known = (command == "list" && operands == 0) || (command == "get" && operands == 1) ||
                     (command == "set" && operands == 3) || (command == "reset" && operands == 0);
  if (!known) {
    err << kUsage;
    return 2;
  }
  // An unreadable store must not look like an empty one.
  if (!store.IsPersistent()) {
    err << "prefs: the store cannot be used (logged above); nothing was read or changed\n";
    return 1;
  }
  if (command == "list") return List(store, out);
  if (command == "get") return Get(store, words[1], out, err);
  // Drops the word "set", so that the key comes first.
  if (command == "set") return Set(store, words.subspan(1), err, catalogue);
  return Reset(store, out, err);
}

int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const KeyTypeLookup& catalogue) {
  return RunPrefsCommand(args, PreferenceStore::Current(), out, err, catalogue);
}

}  // namespace engine
