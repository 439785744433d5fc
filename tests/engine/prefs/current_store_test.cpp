// Where the process-wide store lives and how tests and tools replace it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/prefs/preference_store.h"
#include "temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
 public:
  ~ScopedEnvironment() {
    for (auto& [name, value] : saved_) {
      // nullopt marks a variable that did not exist before; it is removed again, since setting it
      // to an empty string would be a different state.
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  void Set(const std::string& name, const char* value) {
    const char* old = std::getenv(name.c_str());
    // The old value is copied before setenv runs, because the pointer from getenv may not survive
    // a change to the environment.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) {
      setenv(name.c_str(), value, 1);
    } else {
      unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct DefaultPathCase {
  const char* name;
  // Null leaves the variable unset, while "" sets it to an empty value; both must lead to the HOME
  // path.
  const char* dataHome;
  const char* expected;
};

class DefaultPath : public ::testing::TestWithParam<DefaultPathCase> {};

TEST_P(DefaultPath, FollowsTheDataHomeRules) {
  ScopedEnvironment environment;
  // A fixed HOME keeps the fallback path independent of the machine.
  environment.Set("HOME", "/home/keeper");
  environment.Set("XDG_DATA_HOME", GetParam().dataHome);
  EXPECT_EQ(PreferenceStore::DefaultPath(), fs::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultPath,
    ::testing::Values(
        DefaultPathCase{"DataHomeSet", "/data", "/data/zookeeper/prefs.sqlite"},
        DefaultPathCase{"DataHomeUnset", nullptr, "/home/keeper/.local/share/zookeeper/prefs.sqlite"},
        DefaultPathCase{"DataHomeEmpty", "", "/home/keeper/.local/share/zookeeper/prefs.sqlite"},
        DefaultPathCase{"DataHomeRelativeIsIgnored", "data",
                        "/home/keeper/.local/share/zookeeper/prefs.sqlite"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class CurrentStore : public ::testing::Test {
 protected:
  // The store is process-wide, so it is dropped here, while folder_ still exists and before the
  // next test can see it.
  void TearDown() override { PreferenceStore::Reset(); }
  testing::TempFolder folder_;
  ScopedEnvironment environment_;
};

TEST_F(CurrentStore, OpensTheDefaultFileOnFirstUseAndCommitsWhenReset) {
  environment_.Set("XDG_DATA_HOME", folder_.Path().c_str());
  // Any store opened earlier has to go first, or Current would keep returning it and the new
  // XDG_DATA_HOME would have no effect.
  PreferenceStore::Reset();
  PreferenceStore::Current().SetInt("Duzivari", 40);
  EXPECT_EQ(PreferenceStore::Current().Path(), folder_.Path() / "zookeeper" / "prefs.sqlite");
  PreferenceStore::Reset();
  EXPECT_EQ(PreferenceStore(folder_.Path() / "zookeeper" / "prefs.sqlite").GetInt("Duzivari"), 40);
}

TEST_F(CurrentStore, OpenAtCommitsThePreviousStoreAndReplacesIt) {
  const fs::path first = folder_.Path() / "first.sqlite";
  PreferenceStore::OpenAt(first).SetInt("a", 1);
  PreferenceStore& second = PreferenceStore::OpenAt(folder_.Path() / "second.sqlite");
  EXPECT_EQ(&PreferenceStore::Current(), &second);
  EXPECT_FALSE(second.HasKey("a"));
  // A separate store on the first file shows that the value was written when OpenAt replaced the
  // store, not only kept in memory.
  EXPECT_EQ(PreferenceStore(first).GetInt("a"), 1);
  PreferenceStore::OpenAt(first);
  EXPECT_EQ(PreferenceStore::Current().GetInt("a"), 1);
}

TEST_F(CurrentStore, OpenInMemoryStartsEmpty) {
  PreferenceStore::OpenAt(folder_.Store()).SetInt("a", 1);
  PreferenceStore& store = PreferenceStore::OpenInMemory();
  EXPECT_FALSE(store.IsPersistent());
  // The previous store held "a", so its absence shows that nothing is carried over.
  EXPECT_FALSE(store.HasKey("a"));
}

}  // namespace
}  // namespace engine
