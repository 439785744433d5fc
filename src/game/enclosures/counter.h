// Counter: counts the animals of a three-animal task on a label and completes
// the current activity four seconds after the third.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace game {

class Counter : public engine::Component {
 public:
  engine::Ref<engine::Text> countTxt;

  void Start() override;
  void TaskDone();

 private:
  void Refresh();
  engine::Routine CompleteActivityLater();

  int count = 0;
};

}  // namespace game
