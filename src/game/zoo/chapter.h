// Chapter: the checkpoints of one part of the zoo's story, in order, and the
// chapter's enclosure. Asking whether it is complete starts its first
// incomplete checkpoint; its object also carries the chapter's objectives.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace game {

class AnimalEnlosureObjects;
class CheckpointManager;
class ObjectivesManager;

class Chapter : public engine::Component {
 public:
  std::vector<engine::Ref<CheckpointManager>> ChapterCheckpoints;
  bool Is_Complete = false;
  engine::Ref<AnimalEnlosureObjects> AnimalEnclosure;
  engine::SceneEvent<> OnChapterStart;

  // Side effects: starts the first incomplete checkpoint, hides complete ones.
  bool IS_ChapterComplete();

  ObjectivesManager* Objectives() const;
};

}  // namespace game
