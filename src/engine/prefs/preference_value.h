// One stored value and the set of changes waiting for the next commit; shared
// by the store and its SQLite file. The variant index is the PreferenceType.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/prefs/preference_store.h"

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

inline PreferenceType TypeOf(const PreferenceValue& value) {
  return static_cast<PreferenceType>(value.index());
}

// What changed since the last commit: an erased key maps to nullopt; a
// DeleteAll drops every stored row before the writes apply.
struct PendingChanges {
  bool clearAll = false;
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> writes;

  bool Empty() const { return !clearAll && writes.empty(); }
  void Clear() {
    clearAll = false;
    writes.clear();
  }
};

}  // namespace engine
