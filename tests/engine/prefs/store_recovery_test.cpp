// A damaged store file is logged, moved aside intact and replaced; a file that
// is sound but cannot be used (not ours, from a newer version, in the way) is
// left untouched, and the store says why it only works in memory.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// Runs one piece of SQL on the file at path over a connection of its own, creating the database if
// it is absent, which is what sqlite3_open does by default. The ASSERTs end only this helper, not
// the test that called it.
void Exec(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Fills a store with 400 values of 60 bytes, at least 24,000 bytes in all, so the file spans
// enough 4096-byte pages for DamagedPages to hit two of them and leave others alone. The store is
// destroyed on return, so callers change the file with no store open on it.
void WriteValidStore(const fs::path& path) {
  PreferenceStore store(path);
  for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(60, 'v'));
}

// The size check comes first because the subtraction would wrap round for a text shorter than the
// ending.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The moved-aside store files, without their -wal and -shm companions.
std::vector<fs::path> AsideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos && !EndsWith(name, "-wal") &&
        !EndsWith(name, "-shm")) {
      found.push_back(entry.path());
    }
  }
  // A directory iterator promises no order, so sorting makes the indexes used by the tests
  // repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

// One parameter of the suites below: make builds the file at the path it is given, and name
// becomes part of the test's name. It must therefore be unique in its suite and hold only letters,
// digits and underscores.
struct BadFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class UnusableStore : public ::testing::TestWithParam<BadFile> {};

// Runs for files that the store has to give up on. The inner scope closes the first store before
// its results are read, so the reopened one depends on what reached the disk.
TEST_P(UnusableStore, IsLoggedMovedAsideAndReplacedByAFreshStore) {
  TempFolder folder;
  GetParam().make(folder.Store());
  // Has to be read before the store opens, since opening moves this file away.
  const std::string original = ReadFile(folder.Store());
  LogCapture log;
  {
    PreferenceStore store(folder.Store());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(store.Entries().empty());
    store.SetInt("Duzivari", 5);
  }
  ASSERT_EQ(log.Count(folder.Store().string()), 1);
  EXPECT_TRUE(log.Contains("moved it to"));
  const std::vector<fs::path> aside = AsideFiles(folder.Path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(log.Contains(aside[0].string()));
  // Compared with == inside EXPECT_TRUE so that a mismatch prints the short message and not
  // thousands of binary bytes.
  EXPECT_TRUE(ReadFile(aside[0]) == original) << "the moved file differs from the broken one";
  log.Clear();
  // A second opening shows that the replacement is sound: the value is still there and nothing
  // more is logged.
  PreferenceStore reopened(folder.Store());
  EXPECT_EQ(reopened.GetInt("Duzivari"), 5);
  EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnusableStore,
    ::testing::Values(
        BadFile{"GarbageBytes",
                [](const fs::path& p) { WriteFile(p, std::string(5000, '\x5a') + "not sqlite"); }},
        BadFile{"TextFile", [](const fs::path& p) { WriteFile(p, "Duzivari=100\n"); }},
        BadFile{"DamagedPages",
                [](const fs::path& p) {
                  WriteValidStore(p);
                  std::string bytes = ReadFile(p);
                  // Keeps the loop below inside the buffer, which is written up to byte 12,287.
                  ASSERT_GT(bytes.size(), 3 * 4096u);
                  // Starts at 4096 so that the SQLite header in the first 100 bytes survives and
                  // the file still looks like a database. Every seventh byte up to 12,288 is
                  // overwritten, 1171 bytes in all, so the damage shows only once the pages
                  // themselves are looked at.
                  for (size_t i = 4096; i < 3 * 4096; i += 7) bytes[i] = '\xee';
                  WriteFile(p, bytes);
                }},
        BadFile{"Truncated",
                [](const fs::path& p) {
                  WriteValidStore(p);
                  std::string bytes = ReadFile(p);
                  // The extra 100 bytes make the cut fall inside a page: a file of 40,960 bytes
                  // would end at 20,580, which is no multiple of 4096.
                  WriteFile(p, bytes.substr(0, bytes.size() / 2 + 100));
                }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class KeptStore : public ::testing::TestWithParam<BadFile> {};

// The counterpart of UnusableStore: here moving the file aside would take away something that is
// not broken, so the store must fall back to memory and name both the path and the reason in
// OpenError.
TEST_P(KeptStore, IsLeftUntouchedAndTheStoreSaysWhyItLivesInMemory) {
  TempFolder folder;
  GetParam().make(folder.Store());
  // For FolderInTheWay this is empty, as ReadFile returns nothing for a folder; the comparison at
  // the end then matches empty with empty.
  const std::string original = ReadFile(folder.Store());
  LogCapture log;
  {
    PreferenceStore store(folder.Store());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_NE(store.OpenError().find(folder.Store().string()), std::string::npos);
    EXPECT_NE(store.OpenError().find("left untouched"), std::string::npos) << store.OpenError();
    // A write to the memory-only store must not leak into the kept file, which the byte comparison
    // checks after the store is gone.
    store.SetInt("Duzivari", 5);
  }
  EXPECT_EQ(log.Count(folder.Store().string()), 1);
  EXPECT_TRUE(AsideFiles(folder.Path()).empty());
  EXPECT_TRUE(ReadFile(folder.Store()) == original) << "the file changed";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KeptStore,
    ::testing::Values(
        BadFile{"FolderInTheWay", [](const fs::path& p) { fs::create_directory(p); }},
        BadFile{"AnotherProgramsDatabase",
                [](const fs::path& p) { Exec(p, "CREATE TABLE scores (name TEXT, points INT)"); }},
        BadFile{"SameTableWithoutOurMark",
                [](const fs::path& p) {
                  // A table named prefs is not proof enough that the file belongs to the store.
                  Exec(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY, type INT, value)");
                }},
        BadFile{"NewerSchemaVersion",
                [](const fs::path& p) {
                  WriteValidStore(p);
                  // user_version is a number SQLite keeps in the database header for the
                  // application's own use. Only that number changes, so the file is a valid store
                  // in every other way.
                  Exec(p, "PRAGMA user_version = 2");
                }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// SQLite takes a zero-byte file for a new, empty database, so there is nothing to move aside or to
// log.
TEST(StoreRecovery, AnEmptyFileIsAFreshStoreNotACorruptOne) {
  TempFolder folder;
  WriteFile(folder.Store(), "");
  LogCapture log;
  PreferenceStore store(folder.Store());
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_TRUE(AsideFiles(folder.Path()).empty());
  EXPECT_TRUE(log.Lines().empty());
}

// A leftover log of the broken file must go with it: SQLite would otherwise
// replay it into the fresh store.
TEST(StoreRecovery, CompanionFilesMoveWithTheBrokenFile) {
  TempFolder folder;
  WriteFile(folder.Store(), "garbage");
  fs::path wal = folder.Store();
  // Appending with += adds to the file name, giving prefs.sqlite-wal; the / operator would name a
  // child of the store file.
  wal += "-wal";
  WriteFile(wal, "old log");
  { PreferenceStore store(folder.Store()); }
  const std::vector<fs::path> aside = AsideFiles(folder.Path());
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(ReadFile(aside[0]), "garbage");
  EXPECT_EQ(ReadFile(aside[0].string() + "-wal"), "old log");
  // The fresh store may or may not have a log of its own at this moment. Both pass, as ReadFile
  // gives an empty string for a missing file; only the old content fails.
  EXPECT_NE(ReadFile(wal), "old log");
}

TEST(StoreRecovery, RepeatedBreakageKeepsEveryBrokenFile) {
  TempFolder folder;
  for (const char* bytes : {"first broken file", "second broken file"}) {
    // Overwrites the fresh store that the previous round left, so the second round breaks the same
    // path again. The rounds follow each other at once, so the names of the moved files must
    // differ even then.
    WriteFile(folder.Store(), bytes);
    PreferenceStore store(folder.Store());
  }
  const std::vector<fs::path> aside = AsideFiles(folder.Path());
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents{ReadFile(aside[0]), ReadFile(aside[1])};
  // The names need not sort in the order of the breakages, so the contents are sorted before they
  // are compared.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first broken file", "second broken file"}));
}

TEST(StoreRecovery, NoUsableFolderKeepsTheStoreInMemory) {
  TempFolder folder;
  WriteFile(folder.Path() / "file", "a file where the folder should be");
  // The parent of the wanted folder is a regular file, so creating the folder fails whatever
  // rights the test runs with.
  const fs::path path = folder.Path() / "file" / "zookeeper" / "prefs.sqlite";
  LogCapture log;
  PreferenceStore store(path);
  EXPECT_FALSE(store.IsPersistent());
  ASSERT_EQ(log.Count(path.string()), 1);
  EXPECT_NE(store.OpenError().find("cannot create folder"), std::string::npos) << store.OpenError();
  EXPECT_EQ(ReadFile(folder.Path() / "file"), "a file where the folder should be");
  store.SetInt("Duzivari", 3);
  // Without a file behind it a commit still reports success, so callers need no special case for a
  // store in memory.
  EXPECT_TRUE(store.CommitIfChanged());
  EXPECT_EQ(store.GetInt("Duzivari"), 3);
}

TEST(StoreRecovery, MissingFoldersAreCreated) {
  TempFolder folder;
  const fs::path path = folder.Path() / "data" / "zookeeper" / "prefs.sqlite";
  { PreferenceStore(path).SetInt("a", 1); }
  // The temporary store above is destroyed at the end of its statement, so this one has to read
  // the value back from the disk.
  EXPECT_EQ(PreferenceStore(path).GetInt("a"), 1);
}

}  // namespace
}  // namespace engine
