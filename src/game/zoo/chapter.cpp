/*
 * Walks the checkpoints in order, hiding finished ones, and stops at the first unfinished one
 * after starting it.
 */
#include "game/zoo/chapter.h"

#include "game/zoo/checkpoint_manager.h"
#include "game/zoo/objectives_manager.h"

namespace game {

bool Chapter::IS_ChapterComplete() {
  for (const auto& checkpoint : ChapterCheckpoints) {
    if (!checkpoint) continue;
    if (!checkpoint->GetCheckpointCompleteState()) {
      OnChapterStart.Invoke();
      checkpoint->LoadCheckpoint();
      Is_Complete = false;
      return false;
    }
    checkpoint->gameObject().SetActive(false);
    Is_Complete = true;
  }
  // With no usable checkpoint the loop sets nothing, so the stored flag is the answer.
  return Is_Complete;
}

ObjectivesManager* Chapter::Objectives() const { return GetComponent<ObjectivesManager>(); }

}  // namespace game
