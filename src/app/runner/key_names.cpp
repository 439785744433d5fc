/*
 * Maps a key's written name to its engine::Key. KeyFromName lowers the name, then tries the
 * regular families (letters, digits, keypad digits, function keys), where the key is computed from
 * the first one of its family, and last searches a table of the irregular names. A name that fits
 * nowhere gives nullopt.
 */
#include "app/runner/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace app {

namespace {

using engine::Key;

struct NamedKey {
  const char* name;
  Key key;
};

// Several names may share a key, as Return and Enter do; KeypadEnter is a key of its own.
constexpr std::array kNamedKeys = {
    NamedKey{"Space", Key::Space},
    NamedKey{"Return", Key::Return},
    NamedKey{"Enter", Key::Return},
    NamedKey{"Escape", Key::Escape},
    NamedKey{"Tab", Key::Tab},
    NamedKey{"Backspace", Key::Backspace},
    NamedKey{"LeftShift", Key::LeftShift},
    NamedKey{"RightShift", Key::RightShift},
    NamedKey{"LeftControl", Key::LeftControl},
    NamedKey{"RightControl", Key::RightControl},
    NamedKey{"LeftAlt", Key::LeftAlt},
    NamedKey{"RightAlt", Key::RightAlt},
    NamedKey{"UpArrow", Key::UpArrow},
    NamedKey{"DownArrow", Key::DownArrow},
    NamedKey{"LeftArrow", Key::LeftArrow},
    NamedKey{"RightArrow", Key::RightArrow},
    NamedKey{"KeypadEnter", Key::KeypadEnter},
    NamedKey{"KeypadPlus", Key::KeypadPlus},
    NamedKey{"KeypadMinus", Key::KeypadMinus},
    NamedKey{"KeypadPeriod", Key::KeypadPeriod},
};

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower needs a value in unsigned char's range; a plain char may be negative for non-ASCII
  // text.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Relies on engine::Key numbering each family without gaps: "D" is index 3, so the key is Key::A +
// 3. The range check keeps an index outside the family from becoming some unrelated key.
std::optional<Key> Offset(Key first, int index, int count) {
  if (index < 0 || index >= count) return std::nullopt;
  return static_cast<Key>(static_cast<int>(first) + index);
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  std::string lower = Lower(name);
  if (lower.size() == 1 && std::isalpha(static_cast<unsigned char>(lower[0])))
    return Offset(Key::A, lower[0] - 'a', 26);
  if (lower.size() == 1 && std::isdigit(static_cast<unsigned char>(lower[0])))
    return Offset(Key::Alpha0, lower[0] - '0', 10);
  if (lower.size() == 6 && lower.starts_with("alpha") &&
      std::isdigit(static_cast<unsigned char>(lower[5])))
    return Offset(Key::Alpha0, lower[5] - '0', 10);
  if (lower.size() == 7 && lower.starts_with("keypad") &&
      std::isdigit(static_cast<unsigned char>(lower[6])))
    return Offset(Key::Keypad0, lower[6] - '0', 10);
  // A lone "f" was already taken as a letter above. At most two digits follow here, so stoi cannot
  // overflow, and the all_of test keeps it from throwing.
  if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f') {
    std::string digits = lower.substr(1);
    // F12 gives index 11 and passes; F0 gives -1 and F13 gives 12, both refused by Offset.
    if (std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
      return Offset(Key::F1, std::stoi(digits) - 1, 12);
  }
  for (const NamedKey& named : kNamedKeys)
    if (Lower(named.name) == lower) return named.key;
  return std::nullopt;
}

}  // namespace app
