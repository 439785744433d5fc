// ScriptPlayer: feeds an input script into the world, frame by frame, through
// the same InputSystem the window feeds. Call BeforeFrame with the game time
// the coming frame starts at; holds end and one-frame presses release on their
// own. Each action is logged with its script line, so a run can be followed.
#pragma once

#include <vector>

#include "app/runner/input_script.h"
#include "engine/math/vector.h"

namespace engine {
class World;
}

namespace app {

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

  void BeforeFrame(engine::World& world, double time);
  bool Finished() const { return next_ >= commands_.size() && releases_.empty(); }
  // Lines whose time the run never reached.
  int NotStarted() const { return static_cast<int>(commands_.size() - next_); }

 private:
  struct Release {
    double time;  // release before the first frame starting at or after this
    ScriptCommand command;
  };

  void Start(engine::World& world, const ScriptCommand& command, double time);
  void End(engine::World& world, const ScriptCommand& command);
  void PressUiButton(engine::World& world, const ScriptCommand& command);
  bool PointerDownOn(engine::World& world, const ScriptCommand& command);

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  std::vector<Release> releases_;
  engine::Vector2 tapPoint_{0, 0};
};

}  // namespace app
