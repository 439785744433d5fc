// ScriptPlayer: feeds an input script into the world, frame by frame, through
// the same InputSystem the window feeds. Call BeforeFrame with the game time
// the coming frame starts at; holds end and one-frame presses release on their
// own. Each action is logged with its script line, so a run can be followed.
#pragma once

#include <optional>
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
    double start = 0;
    engine::Vector2 point{0, 0};  // where the pointer went down (taps, drags)
    bool atEnd = false;           // a drag that has made its whole move
  };

  void Start(engine::World& world, const ScriptCommand& command, double time);
  void End(engine::World& world, const Release& release);
  // Moves a held drag along; false while it still has to be released later.
  bool Drag(engine::World& world, Release& drag, double time);
  void PressUiButton(engine::World& world, const ScriptCommand& command);
  std::optional<engine::Vector2> PointerDownOn(engine::World& world, const ScriptCommand& command);

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  std::vector<Release> releases_;
};

}  // namespace app
