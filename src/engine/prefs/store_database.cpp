/*
 * Writes a set of pending changes to the prefs table in one transaction. Commit prepares the
 * statements on first use, begins, applies the changes and commits; on failure nothing of the set
 * is kept, so the caller can retry all of it.
 */
#include "engine/prefs/store_database.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

StoreDatabase::StoreDatabase(sqlite3* db) : db_(db) {}

StoreDatabase::~StoreDatabase() {
  // Statements go first, because sqlite3_close refuses to close a connection that still has some.
  // Finalizing null does nothing.
  for (sqlite3_stmt* statement : {begin_, commit_, rollback_, upsert_, erase_, eraseAll_}) {
    sqlite3_finalize(statement);
  }
  sqlite3_close(db_);
}

bool StoreDatabase::PrepareStatements(std::string& error) {
  // One pointer can stand for all six, since a failure below resets every one to null.
  if (begin_ != nullptr) return true;
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      // REPLACE rather than an ON CONFLICT update: the same result for this
      // table, in less than two thirds of the time.
      {&upsert_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
      {&erase_, "DELETE FROM prefs WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM prefs"},
  };
  for (auto [slot, sql] : statements) {
    const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
    if (code != SQLITE_OK) {
      error = sqlite3_errmsg(db_);
      for (auto [other, unused] : statements) {
        sqlite3_finalize(*other);
        *other = nullptr;
      }
      return false;
    }
  }
  return true;
}

bool StoreDatabase::Run(sqlite3_stmt* statement, std::string& error) {
  const int code = sqlite3_step(statement);
  if (code != SQLITE_DONE && code != SQLITE_ROW) {
    // Read at once, before a later call on the connection can replace the message.
    error = sqlite3_errmsg(db_);
  }
  // Done after failures too, so the statement can run again and holds no pointer to the bound
  // text.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE || code == SQLITE_ROW;
}

static void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_STATIC means SQLite does not copy the text, so it must stay alive until Run has
  // finished.
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool StoreDatabase::Apply(const PendingChanges& changes, std::string& error) {
  if (changes.clearAll && !Run(eraseAll_, error)) return false;
  for (const auto& [key, value] : changes.writes) {
    sqlite3_stmt* statement = value ? upsert_ : erase_;
    BindText(statement, 1, key);
    if (value) {
      sqlite3_bind_int(statement, 2, static_cast<int>(value->index()));
      if (const int* number = std::get_if<int>(&*value)) {
        sqlite3_bind_int(statement, 3, *number);
      } else if (const float* real = std::get_if<float>(&*value)) {
        sqlite3_bind_double(statement, 3, *real);
      } else {
        BindText(statement, 3, std::get<std::string>(*value));
      }
    }
    if (!Run(statement, error)) return false;
  }
  return true;
}

bool StoreDatabase::Commit(const PendingChanges& changes, std::string& error) {
  // BEGIN IMMEDIATE takes the write lock, so a file locked by another writer fails here, before
  // any row changes.
  if (!PrepareStatements(error) || !Run(begin_, error)) return false;
  if (Apply(changes, error) && Run(commit_, error)) return true;
  // After some errors SQLite has already rolled back by itself. The rollback's own error is
  // dropped so that the caller sees the first one.
  if (sqlite3_get_autocommit(db_) == 0) {
    std::string ignored;
    Run(rollback_, ignored);
  }
  return false;
}

bool StoreDatabase::Checkpoint(std::string& error) {
  const int code =
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  // Busy is accepted: a passive checkpoint copies what it can without waiting for others.
  if (code != SQLITE_OK && code != SQLITE_BUSY) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

}  // namespace engine
