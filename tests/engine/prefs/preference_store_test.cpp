// Values, defaults, deletes and when they reach the file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// Rows in the file as another reader of it sees them right now.
int RowsOnDisk(const std::filesystem::path& path) {
  // A second, read-only connection sees committed rows only. A failed query, for example on a
  // missing table, ends as -1, so a result of 0 means that the table exists and is empty.
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &count, nullptr);
  int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
  // The statement goes first: sqlite3_close refuses to close a connection that still has one.
  sqlite3_finalize(count);
  sqlite3_close(db);
  return rows;
}

TEST(PreferenceStore, MissingKeysReadAsTheDefaults) {
  PreferenceStore store;
  EXPECT_EQ(store.GetInt("Duzivari"), 0);
  EXPECT_EQ(store.GetFloat("Sound"), 0.0f);
  EXPECT_EQ(store.GetString("CurrentZoo"), "");
  EXPECT_EQ(store.GetInt("GraphicsSettings", 1), 1);
  EXPECT_EQ(store.GetFloat("Sound", 1.0f), 1.0f);
  EXPECT_EQ(store.GetString("CurrentZoo", "Simple"), "Simple");
  EXPECT_FALSE(store.HasKey("Duzivari"));
}

// A value read as another type than it was stored reads as the default,
// without any conversion between types.
TEST(PreferenceStore, WrongTypeReadsAsTheDefault) {
  PreferenceStore store;
  store.SetInt("int", 3);
  store.SetFloat("float", 1.0f);
  store.SetString("string", "7");
  EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("int", "d"), "d");
  EXPECT_EQ(store.GetInt("float", -1), -1);
  EXPECT_EQ(store.GetString("float"), "");
  EXPECT_EQ(store.GetInt("string", -1), -1);
  EXPECT_EQ(store.GetFloat("string", -1.0f), -1.0f);
  // The mismatch hides the value from the getter, but the key still exists.
  for (const char* key : {"int", "float", "string"}) EXPECT_TRUE(store.HasKey(key)) << key;
}

TEST(PreferenceStore, WritingAnotherTypeReplacesTheValue) {
  TempFolder folder;
  {
    PreferenceStore store(folder.Store());
    store.SetInt("Character", 2);
    // The int is committed first, so the string has to replace a row already in the file and not
    // just a pending value. Leaving the block commits the string.
    store.CommitIfChanged();
    store.SetString("Character", "two");
  }
  PreferenceStore reopened(folder.Store());
  EXPECT_EQ(reopened.GetInt("Character", -1), -1);
  EXPECT_EQ(reopened.GetString("Character"), "two");
}

TEST(PreferenceStore, ReopenKeepsEveryValueExactly) {
  TempFolder folder;
  // The explicit length keeps the text after the NUL; built from the literal alone, the string
  // would be just "a".
  const std::string withNul("a\0b", 3);
  // Spliced into an SQL statement, this key could end it and drop the table; it must come back as
  // plain text.
  const std::string hostileKey = "x'); DROP TABLE prefs; --";
  {
    PreferenceStore store(folder.Store());
    store.SetInt("min", INT_MIN);
    store.SetInt("max", INT_MAX);
    store.SetFloat("negativeZero", -0.0f);
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("huge", std::numeric_limits<float>::max());
    store.SetFloat("infinite", -std::numeric_limits<float>::infinity());
    store.SetFloat("third", 1.0f / 3.0f);
    store.SetString("nul", withNul);
    store.SetString("empty", "");
    store.SetString("text", "Zoo \xC3\xBC \"quoted\"\n");
    store.SetInt(hostileKey, 5);
    store.SetInt("", 9);
    store.SetInt("Lion GarbageAmount", 4);
    store.Save();
  }
  PreferenceStore store(folder.Store());
  EXPECT_EQ(store.GetInt("min"), INT_MIN);
  EXPECT_EQ(store.GetInt("max"), INT_MAX);
  // -0.0f == 0.0f is true, so only the bits can show that the sign survived.
  EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat("negativeZero")), std::bit_cast<uint32_t>(-0.0f));
  EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store.GetFloat("huge"), std::numeric_limits<float>::max());
  EXPECT_EQ(store.GetFloat("infinite"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(store.GetFloat("third"), 1.0f / 3.0f);
  EXPECT_EQ(store.GetString("nul"), withNul);
  EXPECT_TRUE(store.HasKey("empty"));
  // The default "d" would come back if an empty string were treated as missing.
  EXPECT_EQ(store.GetString("empty", "d"), "");
  EXPECT_EQ(store.GetString("text"), "Zoo \xC3\xBC \"quoted\"\n");
  EXPECT_EQ(store.GetInt(hostileKey), 5);
  EXPECT_EQ(store.GetInt(""), 9);
  EXPECT_EQ(store.GetInt("Lion GarbageAmount"), 4);
  // Thirteen distinct keys were written, the empty one included.
  EXPECT_EQ(store.Entries().size(), 13u);
}

TEST(PreferenceStore, DeleteKeyRemovesOnlyThatKey) {
  TempFolder folder;
  {
    PreferenceStore store(folder.Store());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.CommitIfChanged();
    // "a" is already in the file, so its delete has to be written too; deleting an unknown key
    // changes nothing.
    store.DeleteKey("a");
    store.DeleteKey("never stored");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 7), 7);
  }
  PreferenceStore reopened(folder.Store());
  EXPECT_FALSE(reopened.HasKey("a"));
  EXPECT_EQ(reopened.GetInt("b"), 2);
}

// A full reset followed by new writes in the same frame keeps only the new ones.
TEST(PreferenceStore, DeleteAllThenWriteKeepsOnlyTheNewKeys) {
  TempFolder folder;
  {
    PreferenceStore store(folder.Store());
    for (int i = 0; i < 20; ++i) store.SetInt("old" + std::to_string(i), i);
    store.CommitIfChanged();
    store.DeleteAll();
    // The 20 old rows are still in the file here, but reads already follow the pending reset.
    EXPECT_FALSE(store.HasKey("old3"));
    store.SetInt("GameStarted", 1);
    // Reset and new key land in one commit; applied in the wrong order, the delete would take
    // GameStarted with it.
    store.CommitIfChanged();
  }
  PreferenceStore reopened(folder.Store());
  ASSERT_EQ(reopened.Entries().size(), 1u);
  EXPECT_EQ(reopened.GetInt("GameStarted"), 1);
  EXPECT_EQ(reopened.GetInt("GraphicsSettings", 1), 1);
}

TEST(PreferenceStore, NothingReachesTheFileBeforeACommit) {
  TempFolder folder;
  PreferenceStore store(folder.Store());
  store.SetInt("Duzivari", 100);
  store.SetFloat("Sound", 1.0f);
  EXPECT_TRUE(store.HasPendingChanges());
  // 0 and not -1: opening the store has already created the table.
  EXPECT_EQ(RowsOnDisk(folder.Store()), 0);
  EXPECT_TRUE(store.CommitIfChanged());
  EXPECT_FALSE(store.HasPendingChanges());
  EXPECT_EQ(RowsOnDisk(folder.Store()), 2);
}

TEST(PreferenceStore, DestructionCommitsWhatIsPending) {
  TempFolder folder;
  {
    PreferenceStore store(folder.Store());
    store.SetInt("Vezozur", 12);
  }
  // The block ended without an explicit commit, so the value can only have been written by the
  // destructor.
  EXPECT_EQ(PreferenceStore(folder.Store()).GetInt("Vezozur"), 12);
}

// Flags are written every frame by some components; an unchanged value must
// not cost a commit.
TEST(PreferenceStore, WritingTheSameValueIsNoChange) {
  PreferenceStore store;
  store.SetInt("Hovering", 1);
  store.SetFloat("Sound", 0.0f);
  store.CommitIfChanged();
  store.SetInt("Hovering", 1);
  store.SetFloat("Sound", 0.0f);
  EXPECT_FALSE(store.HasPendingChanges());
  // The two zeros are equal under ==, yet this counts as a change, so the store has to compare
  // more strictly than that.
  store.SetFloat("Sound", -0.0f);
  EXPECT_TRUE(store.HasPendingChanges());
}

TEST(PreferenceStore, NanIsRefusedAndTheOldValueKept) {
  PreferenceStore store;
  store.SetFloat("Sound", 1.0f);
  store.CommitIfChanged();
  // Capture starts after the valid write, so the line naming Sound comes from the refused one.
  LogCapture log;
  store.SetFloat("Sound", std::nanf(""));
  EXPECT_EQ(store.GetFloat("Sound"), 1.0f);
  EXPECT_FALSE(store.HasPendingChanges());
  EXPECT_TRUE(log.Contains("Sound"));
}

// Another process holding the write lock makes a commit fail; the changes
// stay pending, are logged once, and land with the next commit.
TEST(PreferenceStore, FailedCommitKeepsTheChangesForTheNextOne) {
  TempFolder folder;
  // Opened before the lock is taken, so that only the commits meet it.
  PreferenceStore store(folder.Store());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(folder.Store().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  LogCapture log;
  store.SetInt("Duzivari", 50);
  EXPECT_FALSE(store.CommitIfChanged());
  EXPECT_FALSE(store.CommitIfChanged());
  EXPECT_TRUE(store.HasPendingChanges());
  EXPECT_EQ(log.Count("commit failed"), 1);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Ending the other transaction freed the lock. No new Set is made, so the row comes from the
  // change kept since the failures.
  EXPECT_TRUE(store.CommitIfChanged());
  EXPECT_EQ(RowsOnDisk(folder.Store()), 1);
}

TEST(PreferenceStore, InMemoryStoreWorksWithoutAFile) {
  PreferenceStore store;
  store.SetInt("a", 1);
  // With no file behind the store, committing still reports success, so callers need no special
  // case.
  EXPECT_TRUE(store.CommitIfChanged());
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(store.Path().empty());
}

}  // namespace
}  // namespace engine
