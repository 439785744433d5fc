// What game code writes during a frame is in the file when the frame ends.
#include <gtest/gtest.h>

#include "engine/prefs/frame_commit.h"
#include "engine/prefs/preference_store.h"
#include "support/world_fixture.h"
#include "temp_folder.h"

namespace engine {
namespace {

// Checks that preference writes made by components are committed to the file by the end of the
// frame. CashCounter increments a counter in the current store on each Update and writes a flag
// when destroyed. The fixture opens a store in a temporary folder and installs the commit hook on
// the world; OnDisk then reads the same file through a second store, so it sees committed values
// only.
struct CashCounter : Component {
  void Update() override {
    PreferenceStore::Current().SetInt("Duzivari", PreferenceStore::Current().GetInt("Duzivari") + 1);
  }
  void OnDestroy() override { PreferenceStore::Current().SetInt("CounterDestroyed", 1); }
};

class FrameCommit : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    PreferenceStore::OpenAt(folder_.Store());
    InstallPreferenceFrameCommit(world);
  }
  void TearDown() override { PreferenceStore::Reset(); }
  // What another reader of the file sees now.
  int OnDisk(const char* key) { return PreferenceStore(folder_.Store()).GetInt(key, -1); }

  testing::TempFolder folder_;
};

TEST_F(FrameCommit, EachFrameEndsWithItsChangesCommitted) {
  Create("counter").AddComponent<CashCounter>();
  RunFrames(3);
  EXPECT_FALSE(PreferenceStore::Current().HasPendingChanges());
  EXPECT_EQ(OnDisk("Duzivari"), 3);
}

TEST_F(FrameCommit, WritesOfDestroyedComponentsLandInTheSameFrame) {
  GameObject& counter = Create("counter");
  counter.AddComponent<CashCounter>();
  RunFrames(1);
  world.Destroy(counter);
  // The commit must not come before OnDestroy has run, or the flag would miss this frame.
  RunFrames(1);
  EXPECT_EQ(OnDisk("CounterDestroyed"), 1);
}

TEST_F(FrameCommit, InstallingTwiceCommitsOnce) {
  InstallPreferenceFrameCommit(world);
  Create("counter").AddComponent<CashCounter>();
  RunFrames(2);
  EXPECT_EQ(OnDisk("Duzivari"), 2);
}

}  // namespace
}  // namespace engine
