// The persistent key -> value store of the game's progress (int, float, string).
// Reads come from memory; writes stay in memory until CommitIfChanged(), Save()
// or destruction write them to one SQLite file in a single transaction.
// Game code uses PreferenceStore::Current(); tests and tools swap it with
// OpenAt() / OpenInMemory() / Reset().
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PreferenceType { Int = 0, Float = 1, String = 2 };

struct PreferenceEntry {
  std::string key;
  PreferenceType type;
  std::string value;  // the value as text, for listing
};

class PreferenceStore {
 public:
  // A store that lives only in memory (nothing is written anywhere).
  PreferenceStore();
  // A store backed by the SQLite file at `path`; a damaged file is moved
  // aside and replaced. When the file cannot be used the store works in
  // memory and OpenError() says why; the file is not touched.
  explicit PreferenceStore(const std::filesystem::path& path);
  ~PreferenceStore();  // commits what is pending
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // The process-wide store; opens DefaultPath() on first use.
  static PreferenceStore& Current();
  // Replace the process-wide store (the previous one commits and closes).
  static PreferenceStore& OpenAt(const std::filesystem::path& path);
  static PreferenceStore& OpenInMemory();
  // Keep playing on what the current store holds, in memory only: nothing
  // is written to its file from now on.
  static PreferenceStore& DetachToMemory();
  // Close the process-wide store; the next Current() opens it again.
  static void Reset();
  // prefs.sqlite in the app's data folder (app_folders.h); empty when the app
  // has not named itself or no home folder can be found.
  static std::filesystem::path DefaultPath();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;
  // Every key with its type and value, sorted by key.
  std::vector<PreferenceEntry> Entries() const;

  void SetInt(std::string_view key, int value);
  // NaN is refused (logged): it cannot be stored and would poison readers.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the pending changes in one transaction; does nothing when nothing
  // changed. Returns false when a write failed (the changes stay pending and
  // the next commit retries them).
  bool CommitIfChanged();
  bool HasPendingChanges() const;
  // Commits and makes the file durable at once (also against power loss).
  bool Save();

  // Where the store lives; empty when it is held only in memory.
  std::filesystem::path Path() const;
  bool IsPersistent() const;
  // Why a store asked to live in a file lives only in memory (one line with
  // the path); empty for a working file or a store made in memory on purpose.
  std::string OpenError() const;
  // A store in memory holding the same values (nothing pending).
  std::unique_ptr<PreferenceStore> CopyInMemory() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
