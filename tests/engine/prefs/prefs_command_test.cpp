// The `prefs` shell command on a store of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs_command.h"
#include "temp_folder.h"

namespace engine {
namespace {

// Runs the preference command with an argument list, as a shell would, and checks its exit code,
// its output and what is stored afterwards. Run empties both streams, opens a store on the same
// file, executes one command and closes the store on return, so pending changes are committed
// before a test opens the file itself. Exit code 0 means success, 1 a missing key or an unusable
// store, and 2 a refused value or bad usage.
class PrefsCommand : public ::testing::Test {
 protected:
  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    PreferenceStore store(folder_.Store());
    return RunPrefsCommand(args, store, out_, err_, catalogue_);
  }
  testing::TempFolder folder_;
  // Gives the type a key must hold, or nullopt for one it does not know; left default-constructed
  // except where a test assigns it.
  KeyTypeLookup catalogue_;
  std::ostringstream out_, err_;
};

TEST_F(PrefsCommand, ListPrintsEveryKeySortedWithTypeAndValue) {
  {
    PreferenceStore store(folder_.Store());
    store.SetInt("Vezozur", 3);
    store.SetFloat("Sound", 0.5f);
    store.SetString("CurrentZoo", "Jurrasic");
    store.SetInt("Lion GarbageAmount", 2);
    store.SetString("Note", "two words\n");
  }
  // The leading "prefs" is optional, as other tests show by leaving it out.
  ASSERT_EQ(Run({"prefs", "list"}), 0);
  // Keys and values with spaces are quoted and the newline is escaped, so each entry stays on one
  // line.
  EXPECT_EQ(out_.str(),
            "CurrentZoo string Jurrasic\n"
            "\"Lion GarbageAmount\" int 2\n"
            "Note string \"two words\\n\"\n"
            "Sound float 0.5\n"
            "Vezozur int 3\n");
}

TEST_F(PrefsCommand, SetStoresEachTypeDurably) {
  EXPECT_EQ(Run({"set", "Duzivari", "int", "-250"}), 0);
  EXPECT_EQ(Run({"set", "Sound", "float", "1"}), 0);
  EXPECT_EQ(Run({"set", "CurrentZoo", "string", "Aquarium"}), 0);
  PreferenceStore store(folder_.Store());
  EXPECT_EQ(store.GetInt("Duzivari"), -250);
  EXPECT_EQ(store.GetFloat("Sound"), 1.0f);
  EXPECT_EQ(store.GetString("CurrentZoo"), "Aquarium");
}

TEST_F(PrefsCommand, GetPrintsOneKeyOrFailsForAMissingOne) {
  Run({"set", "Character", "int", "2"});
  EXPECT_EQ(Run({"get", "Character"}), 0);
  EXPECT_EQ(out_.str(), "Character int 2\n");
  EXPECT_EQ(Run({"get", "Nothing"}), 1);
  // Run cleared the earlier line, so the empty output belongs to the failed get.
  EXPECT_EQ(out_.str(), "");
  EXPECT_NE(err_.str().find("Nothing"), std::string::npos);
}

struct BadSet {
  const char* type;
  const char* value;
};

// The base fixture is not parameterized itself, so WithParamInterface adds GetParam to it.
class PrefsCommandBadValue : public PrefsCommand, public ::testing::WithParamInterface<BadSet> {};

TEST_P(PrefsCommandBadValue, IsRefusedWithExitCode2AndNothingStored) {
  EXPECT_EQ(Run({"set", "Duzivari", GetParam().type, GetParam().value}), 2);
  EXPECT_NE(err_.str().find("prefs:"), std::string::npos);
  EXPECT_FALSE(PreferenceStore(folder_.Store()).HasKey("Duzivari"));
}

// 2147483648 is one more than the largest 32-bit int, and 1e99 is beyond the float maximum of
// about 3.4e38. 12x and 1.5.2 begin with a valid number, so the whole text has to be parsed.
INSTANTIATE_TEST_SUITE_P(Values, PrefsCommandBadValue,
                         ::testing::Values(BadSet{"int", "abc"}, BadSet{"int", "12x"},
                                           BadSet{"int", ""}, BadSet{"int", "2147483648"},
                                           BadSet{"int", "1.5"}, BadSet{"float", "nan"},
                                           BadSet{"float", "inf"}, BadSet{"float", "1.5.2"},
                                           BadSet{"float", "1e99"}, BadSet{"bool", "1"}));

// A value the game would read as missing (and then overwrite) is refused.
TEST_F(PrefsCommand, SetKeepsTheTypeTheCatalogueOrTheStoreGivesAKey) {
  catalogue_ = [](std::string_view key) -> std::optional<PreferenceType> {
    if (key == "Duzivari") return PreferenceType::Int;
    return std::nullopt;
  };
  // Nothing is stored yet, so the refusal rests on the catalogue alone.
  EXPECT_EQ(Run({"set", "Duzivari", "string", "5000"}), 2);
  EXPECT_NE(err_.str().find("holds an int, not a string"), std::string::npos) << err_.str();
  EXPECT_FALSE(PreferenceStore(folder_.Store()).HasKey("Duzivari"));
  EXPECT_EQ(Run({"set", "Duzivari", "int", "5000"}), 0);

  EXPECT_EQ(Run({"set", "Unlisted", "float", "0.5"}), 0);
  EXPECT_EQ(Run({"set", "Unlisted", "int", "1"}), 2) << "a stored key keeps its type";
  EXPECT_EQ(PreferenceStore(folder_.Store()).GetFloat("Unlisted"), 0.5f);

  // The store itself accepts an empty key; the command does not.
  EXPECT_EQ(Run({"set", "", "int", "1"}), 2);
  EXPECT_NE(err_.str().find("empty"), std::string::npos);
  EXPECT_FALSE(PreferenceStore(folder_.Store()).HasKey(""));
}

// An unreadable store must not look like an empty one.
TEST_F(PrefsCommand, AStoreThatCannotBeOpenedFailsEveryCommand) {
  // A folder at the store's path cannot be opened as a database file.
  std::filesystem::create_directory(folder_.Store());
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"list"}, {"get", "Duzivari"}, {"set", "Duzivari", "int", "1"}, {"reset"}}) {
    EXPECT_EQ(Run(args), 1) << args[0];
    EXPECT_EQ(out_.str(), "") << args[0];
    EXPECT_NE(err_.str().find("cannot be used"), std::string::npos) << err_.str();
  }
  // The obstacle is left in place, neither deleted nor replaced by a new store.
  EXPECT_TRUE(std::filesystem::is_directory(folder_.Store()));
}

TEST_F(PrefsCommand, ResetDeletesEveryKey) {
  Run({"set", "a", "int", "1"});
  Run({"set", "b", "string", "x"});
  EXPECT_EQ(Run({"reset"}), 0);
  EXPECT_TRUE(PreferenceStore(folder_.Store()).Entries().empty());
}

TEST_F(PrefsCommand, BadUsagePrintsTheUsageWithExitCode2) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {}, {"prefs"}, {"get"}, {"set", "a", "int"}, {"list", "extra"}, {"frobnicate"}}) {
    EXPECT_EQ(Run(args), 2);
    EXPECT_NE(err_.str().find("usage:"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine
