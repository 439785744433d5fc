/*
 * Keeps all values in a map and gathers the differences for the file. Getters look only at the
 * map, while setters and deletes change the map and the pending set together; Commit hands that
 * set to the database and empties it only on success. A store without a database takes the same
 * path, with nothing written. The methods of Impl do not lock, so the public methods take the
 * mutex before calling them.
 */
#include "engine/prefs/preference_store.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "engine/core/log.h"
#include "engine/prefs/preference_value.h"
#include "engine/prefs/store_database.h"

namespace engine {
namespace fs = std::filesystem;

struct PreferenceStore::Impl {
  mutable std::mutex mutex;
  fs::path path;
  std::unique_ptr<StoreDatabase> database;
  // What readers see, uncommitted changes included.
  PreferenceMap values;
  PendingChanges pending;
  // Set by the first failed commit and cleared by the next good one, so a store that fails every
  // frame logs one warning instead of one per frame.
  bool commitFailing = false;
  std::string openError;

  // A key that holds another type counts as missing: asking for a float where the int 3 is stored
  // gives null, and the getter returns its default.
  template <typename T>
  const T* Find(std::string_view key) const {
    auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
  }

  void Write(std::string_view key, PreferenceValue value) {
    auto found = values.find(key);
    // An equal value leaves nothing pending, so setting it every frame causes no commits.
    if (found != values.end() && Same(found->second, value)) return;
    // Copies the value, since it is moved into the map below. This also replaces a pending delete
    // of the same key.
    pending.writes.insert_or_assign(std::string(key), value);
    if (found != values.end()) {
      found->second = std::move(value);
    } else {
      values.emplace(std::string(key), std::move(value));
    }
  }

  // Floats compare by their bits: -0.0 differs from 0.0 in the file too.
  static bool Same(const PreferenceValue& a, const PreferenceValue& b) {
    // A change of type is a change even when the numbers match: int 1 and float 1.0 are not the
    // same.
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a)) {
      return std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    return a == b;
  }

  bool Commit() {
    if (pending.Empty()) return true;
    std::string error;
    if (database != nullptr && !database->Commit(pending, error)) {
      if (!commitFailing) {
        Log::Warning("prefs: store '" + path.string() + "': commit failed (" + error +
                   "); changes kept in memory and retried");
      }
      commitFailing = true;
      return false;
    }
    if (commitFailing) Log::Info("prefs: store '" + path.string() + "': commits work again");
    commitFailing = false;
    pending.Clear();
    return true;
  }
};

PreferenceStore::PreferenceStore() : impl_(std::make_unique<Impl>()) {}

// The delegated constructor runs first, so impl_ exists even when the path turns out to be
// unusable.
PreferenceStore::PreferenceStore(const fs::path& path) : PreferenceStore() {
  if (path.empty()) {
    impl_->openError = "prefs: no folder to keep progress in (neither XDG_DATA_HOME nor HOME is usable)";
    Log::Error(impl_->openError);
    return;
  }
  impl_->database = StoreDatabase::Open(path, impl_->values, impl_->openError);
  // Set only once the file is open, so Path() stays empty for a store that fell back to memory.
  if (impl_->database != nullptr) impl_->path = path;
}

PreferenceStore::~PreferenceStore() { CommitIfChanged(); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  const int* value = impl_->Find<int>(key);
  return value != nullptr ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  const float* value = impl_->Find<float>(key);
  return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  const std::string* value = impl_->Find<std::string>(key);
  return value != nullptr ? *value : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->values.find(key) != impl_->values.end();
}

static std::string ValueText(const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const float* real = std::get_if<float>(&value)) {
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.1f gives 0.1. It adds no terminator, hence the string built from a range.
    auto end = std::to_chars(text, text + sizeof text, *real).ptr;
    return std::string(text, end);
  }
  return std::get<std::string>(value);
}

std::vector<PreferenceEntry> PreferenceStore::Entries() const {
  std::lock_guard lock(impl_->mutex);
  std::vector<PreferenceEntry> entries;
  entries.reserve(impl_->values.size());
  for (const auto& [key, value] : impl_->values) {
    entries.push_back({key, TypeOf(value), ValueText(value)});
  }
  return entries;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  std::lock_guard lock(impl_->mutex);
  impl_->Write(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Warning("prefs: refused to store NaN under '" + std::string(key) + "'");
    return;
  }
  std::lock_guard lock(impl_->mutex);
  impl_->Write(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(impl_->mutex);
  impl_->Write(key, std::string(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(impl_->mutex);
  auto found = impl_->values.find(key);
  // Deleting a missing key records nothing and so triggers no commit.
  if (found == impl_->values.end()) return;
  impl_->values.erase(found);
  // Takes the place of any pending write: a set followed by a delete before the commit leaves just
  // the delete.
  impl_->pending.writes.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
  std::lock_guard lock(impl_->mutex);
  impl_->values.clear();
  // The commit clears the table first and then applies the writes, so older ones left here would
  // bring deleted keys back. Writes made after this call are kept and survive the clearing.
  impl_->pending.writes.clear();
  impl_->pending.clearAll = true;
}

bool PreferenceStore::CommitIfChanged() {
  std::lock_guard lock(impl_->mutex);
  return impl_->Commit();
}

bool PreferenceStore::HasPendingChanges() const {
  std::lock_guard lock(impl_->mutex);
  return !impl_->pending.Empty();
}

bool PreferenceStore::Save() {
  std::lock_guard lock(impl_->mutex);
  // The checkpoint covers only what is already committed, so the commit has to succeed first.
  if (!impl_->Commit()) return false;
  std::string error;
  if (impl_->database != nullptr && !impl_->database->Checkpoint(error)) {
    Log::Warning("prefs: store '" + impl_->path.string() + "': sync failed (" + error + ")");
    return false;
  }
  return true;
}

fs::path PreferenceStore::Path() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->path;
}

bool PreferenceStore::IsPersistent() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->database != nullptr;
}

std::string PreferenceStore::OpenError() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->openError;
}

std::unique_ptr<PreferenceStore> PreferenceStore::CopyInMemory() const {
  auto copy = std::make_unique<PreferenceStore>();
  // Only the source needs locking, as no other thread can see the copy yet. Its pending changes
  // stay with the source.
  std::lock_guard lock(impl_->mutex);
  copy->impl_->values = impl_->values;
  return copy;
}


}  // namespace engine
