// OnScreenObjectivesAndQuest: the HUD panel with the current objective and the
// random quests. It only holds the widgets; the objectives and the random task
// assigner write into them.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace game {

class OnScreenObjectivesAndQuest : public engine::Component {
 public:
  engine::Ref<engine::Text> ObjectiveText;
  engine::Ref<engine::GameObject> ObjectiveCheckbox;
  std::vector<engine::Ref<engine::GameObject>> Quests;
  std::vector<engine::Ref<engine::Text>> QuestsText;
  std::vector<engine::Ref<engine::GameObject>> QuestCheckbox;
  engine::Ref<engine::GameObject> ObjectivePanel;
  engine::Ref<engine::GameObject> QuestPanel;
};

}  // namespace game
