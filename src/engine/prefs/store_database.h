// The SQLite file behind a PreferenceStore: opening (with the recovery of an
// unusable file), loading every row, and committing a set of changes in one
// transaction. SQLite stays out of this header.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/preference_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreDatabase {
 public:
  // Opens or creates the store at `path` and loads its rows into `values`.
  // A file SQLite finds damaged is moved aside and replaced. Returns null,
  // with `error` set to one line naming the path and the cause (also
  // logged), when the store cannot be used; such a file is left untouched.
  static std::unique_ptr<StoreDatabase> Open(const std::filesystem::path& path,
                                             PreferenceMap& values, std::string& error);
  ~StoreDatabase();
  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;

  // Applies `changes` in one transaction; on failure rolls back, fills
  // `error` and returns false.
  bool Commit(const PendingChanges& changes, std::string& error);
  // Syncs the log and the database file to disk.
  bool Checkpoint(std::string& error);

 private:
  explicit StoreDatabase(sqlite3* db);
  bool PrepareStatements(std::string& error);
  bool Apply(const PendingChanges& changes, std::string& error);
  bool Run(sqlite3_stmt* statement, std::string& error);

  sqlite3* db_;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
};

}  // namespace engine
