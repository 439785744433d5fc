/*
 * Ties preference commits to the world's frame; installing only asks the world for the system.
 */
#include "engine/prefs/frame_commit.h"

#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"

namespace engine {

void PreferenceFrameCommit::EndFrame() { PreferenceStore::Current().CommitIfChanged(); }

void InstallPreferenceFrameCommit(World& world) { world.System<PreferenceFrameCommit>(); }

}  // namespace engine
