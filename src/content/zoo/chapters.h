// The ordinary zoo's story: one chapter per enclosure, each of three
// checkpoints (buy the enclosure, adopt an animal, unlock the feeding station)
// with the same three objectives on the HUD. Scene events complete them and
// open the chapter-complete panel at the end; also the first-run reset that
// lists every checkpoint, animal and enclosure.
#pragma once

#include <vector>

#include "content/zoo/enclosures.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace game {
class Chapter;
class GameProgressManager;
class GameProgressResetter;
class OnScreenObjectivesAndQuest;
}  // namespace game

namespace content::zoo {

struct BuiltChapters {
  std::vector<engine::Ref<game::Chapter>> chapters;
  engine::Ref<game::GameProgressResetter> resetter;
  engine::Ref<game::OnScreenObjectivesAndQuest> onScreen;
};

inline constexpr const char* kCheckpointName = "Zoo";
inline constexpr const char* kObjectivePref = "ZooObjective";

// Builds the chapters for `enclosures` (chapter i tells the story of enclosure
// i) into gpm.Chapters, the objectives panel (gpm.ObjectiveCompletePanel) and
// the on-screen objective on `canvas`, and sets gpm.ZooCh1Data.
BuiltChapters BuildChapters(engine::Scene& scene, game::GameProgressManager& gpm,
                            engine::GameObject& canvas, const BuiltEnclosures& enclosures,
                            const std::vector<EnclosureSpec>& specs);

}  // namespace content::zoo
