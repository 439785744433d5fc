// Opening a store file: checking it, creating the schema in an empty one,
// loading its rows, and moving an unusable file aside.
#include "engine/prefs/store_database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/store_move_aside.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// "ZKPR": marks a file as this game's preference store.
constexpr int kApplicationId = 0x5A4B5052;
constexpr int kSchemaVersion = 1;
// Short: the end-of-frame commit must not stall a frame for long; a busy
// commit simply stays pending and is retried the next frame.
constexpr int kBusyTimeoutMs = 100;

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
    "  value NOT NULL"
    ") WITHOUT ROWID;"
    "PRAGMA application_id = 1514885202;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1514885202);

struct Problem {
  int code;
  std::string message;
};

// Only a file SQLite itself calls not a database, or corrupt, is moved
// aside. Every other failure (no space, no descriptors, a read-only place,
// a name too long, another program's or a newer version's store) says
// nothing against the file, which is left exactly as it is.
bool SaysTheFileIsBad(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite's own words plus the system's, which say what "disk I/O error" was.
Problem SqliteProblem(sqlite3* db, int code) {
  std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  if (const int system = db != nullptr ? sqlite3_system_errno(db) : 0; system != 0)
    message += std::string(": ") + std::strerror(system);
  return {code, message};
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text == nullptr ? std::string()
                         : std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

// Runs one fixed statement (no outside input), handing each row to `onRow`.
std::optional<Problem> Query(sqlite3* db, const char* sql,
                             const std::function<void(sqlite3_stmt*)>& onRow) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (code != SQLITE_OK) {
    return SqliteProblem(db, code);
  }
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    onRow(statement);
  }
  std::optional<Problem> problem;
  if (code != SQLITE_DONE) {
    problem = SqliteProblem(db, code);
  }
  sqlite3_finalize(statement);
  return problem;
}

std::optional<Problem> QueryInt(sqlite3* db, const char* sql, int64_t& out) {
  out = 0;
  return Query(db, sql, [&](sqlite3_stmt* row) { out = sqlite3_column_int64(row, 0); });
}

std::optional<Problem> QuickCheck(sqlite3* db) {
  std::string firstFault;
  if (auto problem = Query(db, "PRAGMA quick_check(1)", [&](sqlite3_stmt* row) {
        std::string line = ColumnText(row, 0);
        if (line != "ok" && firstFault.empty()) firstFault = line;
      })) {
    return problem;
  }
  if (!firstFault.empty()) {
    return Problem{SQLITE_CORRUPT, "failed quick check: " + firstFault};
  }
  return std::nullopt;
}

// Creates the table in an empty file; accepts only a file of our own schema.
std::optional<Problem> EnsureSchema(sqlite3* db) {
  int64_t objects = 0, applicationId = 0, version = 0;
  for (auto [sql, out] : {std::pair{"SELECT count(*) FROM sqlite_master", &objects},
                          std::pair{"PRAGMA application_id", &applicationId},
                          std::pair{"PRAGMA user_version", &version}}) {
    if (auto problem = QueryInt(db, sql, *out)) return problem;
  }
  if (objects == 0 && applicationId == 0 && version == 0) {
    int code = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
      Problem problem = SqliteProblem(db, code);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return problem;
    }
    QueryInt(db, "PRAGMA application_id", applicationId);
    QueryInt(db, "PRAGMA user_version", version);
  }
  std::string columns;
  if (auto problem = Query(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid",
                           [&](sqlite3_stmt* row) { columns += ColumnText(row, 0) + ","; })) {
    return problem;
  }
  if (applicationId != kApplicationId || version != kSchemaVersion || columns != "key,type,value,") {
    return Problem{SQLITE_MISMATCH, "not this game's store or from a newer version (application id " + std::to_string(applicationId) +
                                      ", version " + std::to_string(version) + ", columns '" +
                                      columns + "')"};
  }
  return std::nullopt;
}

std::optional<Problem> UseWriteAheadLog(sqlite3* db, const fs::path& path) {
  std::string mode;
  if (auto problem = Query(db, "PRAGMA journal_mode = WAL",
                           [&](sqlite3_stmt* row) { mode = ColumnText(row, 0); })) {
    return problem;
  }
  if (mode != "wal") {
    // Still crash-safe with a rollback journal, only slower.
    Log::Warning("prefs: store '" + path.string() + "' cannot use a write-ahead log (journal mode '" +
               mode + "')");
  }
  // In WAL mode NORMAL never corrupts the file; a commit survives a crash of
  // the game (the OS holds it) and only a power cut can lose the last few,
  // which Save() closes by syncing. FULL would add an fsync to every frame
  // that changed a value.
  return Query(db, "PRAGMA synchronous = NORMAL", [](sqlite3_stmt*) {});
}

std::optional<PreferenceValue> DecodeValue(sqlite3_stmt* row) {
  const int64_t type = sqlite3_column_int64(row, 1);
  const int storage = sqlite3_column_type(row, 2);
  if (type == 0 && storage == SQLITE_INTEGER) {
    const int64_t value = sqlite3_column_int64(row, 2);
    if (value >= INT_MIN && value <= INT_MAX) return PreferenceValue(static_cast<int>(value));
  } else if (type == 1 && storage == SQLITE_FLOAT) {
    const double value = sqlite3_column_double(row, 2);
    if (!std::isfinite(value) || std::fabs(value) <= FLT_MAX) {
      return PreferenceValue(static_cast<float>(value));
    }
  } else if (type == 2 && storage == SQLITE_TEXT) {
    return PreferenceValue(ColumnText(row, 2));
  }
  return std::nullopt;
}

std::optional<Problem> LoadRows(sqlite3* db, const fs::path& path, PreferenceMap& values) {
  values.clear();
  int skipped = 0;
  auto problem = Query(db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* row) {
    std::optional<PreferenceValue> value = DecodeValue(row);
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT || !value) {
      ++skipped;
      return;
    }
    values.insert_or_assign(ColumnText(row, 0), std::move(*value));
  });
  if (!problem && skipped > 0) {
    Log::Warning("prefs: store '" + path.string() + "': ignored " + std::to_string(skipped) +
               " malformed rows");
  }
  return problem;
}

// A second opinion before anything is moved: a read-only connection's own
// integrity check must fail too, so that a fault of the first connection
// (descriptors running out, say) never costs the player the file.
bool IntegrityCheckFails(const fs::path& path) {
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  bool fails = false;
  if (code == SQLITE_OK) {
    sqlite3_extended_result_codes(db, 1);
    std::string first;
    std::optional<Problem> problem = Query(db, "PRAGMA integrity_check(1)", [&](sqlite3_stmt* row) {
      if (first.empty()) first = ColumnText(row, 0);
    });
    fails = problem ? SaysTheFileIsBad(problem->code) : first != "ok";
  } else {
    fails = SaysTheFileIsBad(code);
  }
  sqlite3_close(db);
  return fails;
}

struct Attempt {
  sqlite3* db = nullptr;
  std::optional<Problem> problem;
};

Attempt TryOpen(const fs::path& path, PreferenceMap& values) {
  sqlite3* db = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
  std::optional<Problem> problem;
  if (code != SQLITE_OK) {
    problem = SqliteProblem(db, code);
  } else {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Until the file has proved sound, closing must neither checkpoint into
    // it nor delete its -wal, which may hold the newest progress.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The schema is checked before switching to WAL, which would rewrite the
    // header of a file that is not ours.
    if (!(problem = QuickCheck(db)) && !(problem = EnsureSchema(db)) &&
        !(problem = UseWriteAheadLog(db, path))) {
      problem = LoadRows(db, path, values);
    }
  }
  if (problem) {
    sqlite3_close(db);
    values.clear();
    return {nullptr, problem};
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {db, std::nullopt};
}

std::optional<Problem> CreateFolder(const fs::path& path) {
  std::error_code failure;
  if (!path.parent_path().empty()) fs::create_directories(path.parent_path(), failure);
  if (failure) {
    return Problem{SQLITE_CANTOPEN,
                   "cannot create folder '" + path.parent_path().string() + "': " + failure.message()};
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<StoreDatabase> StoreDatabase::Open(const fs::path& path, PreferenceMap& values,
                                                   std::string& error) {
  const std::string where = "prefs: store '" + path.string() + "' ";
  if (auto problem = CreateFolder(path)) {
    error = where + "cannot be opened (" + problem->message + ")";
    Log::Error(error);
    return nullptr;
  }
  Attempt first = TryOpen(path, values);
  if (!first.problem) {
    return std::unique_ptr<StoreDatabase>(new StoreDatabase(first.db));
  }
  std::string reason = first.problem->message;
  if (::access(path.parent_path().c_str(), W_OK) != 0)
    reason += "; its folder cannot be written (" + std::string(std::strerror(errno)) + ")";
  if (!SaysTheFileIsBad(first.problem->code) || !IntegrityCheckFails(path)) {
    error = where + "cannot be used (" + reason + "); the file was left untouched";
    Log::Error(error);
    return nullptr;
  }
  std::string moveError;
  std::optional<fs::path> aside = MoveStoreAside(path, moveError);
  if (!aside) {
    error = where + "is damaged (" + reason + ") and could not be moved aside (" + moveError + ")";
    Log::Error(error);
    return nullptr;
  }
  const std::string moved =
      *aside == path ? "; there was no file to move aside" : "; moved it to '" + aside->string() + "'";
  Attempt fresh = TryOpen(path, values);
  if (fresh.problem) {
    error = where + "is damaged (" + reason + ")" + moved + " but a fresh store failed too (" +
            fresh.problem->message + ")";
    Log::Error(error);
    return nullptr;
  }
  Log::Error(where + "is damaged (" + reason + ")" + moved + " and started a fresh store");
  return std::unique_ptr<StoreDatabase>(new StoreDatabase(fresh.db));
}

}  // namespace engine
