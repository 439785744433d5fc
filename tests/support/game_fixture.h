// A test world with a fresh in-memory preference store that is committed at the
// end of every frame, and the navigation mesh that follows scene loads, as in
// the game.
#pragma once

#include "engine/nav/nav_mesh_system.h"
#include "engine/prefs/frame_commit.h"
#include "engine/prefs/preference_store.h"
#include "support/world_fixture.h"

namespace testing_support {

class GameTest : public WorldTest {
 protected:
  GameTest() : prefs(engine::PreferenceStore::OpenInMemory()) {
    engine::InstallPreferenceFrameCommit(world);
    engine::InstallNavigation(world);
  }
  ~GameTest() override { engine::PreferenceStore::Reset(); }

  engine::PreferenceStore& prefs;
};

}  // namespace testing_support
