// ScriptPlayer: feeds an input script into the world, frame by frame, through
// the same InputSystem the window feeds. Call BeforeFrame with the game time
// the coming frame starts at; holds end and one-frame presses release on their
// own. Each action is logged with its script line, so a run can be followed.
// A line whose target is missing, ambiguous or covered when it runs fails the
// script: nothing more is played and the run ends with that line's error.
#pragma once

#include <optional>
#include <vector>

#include "app/runner/input_script.h"
#include "app/runner/ui_pointer.h"
#include "engine/math/vector.h"

namespace engine {
class World;
}

namespace app {

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

  // The screen the UI is laid out on and the pointer presses (pixels).
  void SetScreenSize(engine::Vector2 size) { screenSize_ = size; }
  void BeforeFrame(engine::World& world, double time);
  bool Finished() const { return next_ >= commands_.size() && releases_.empty(); }
  // The first line that could not be played, if one could not.
  const std::optional<ScriptError>& Failure() const { return failure_; }
  // Lines whose time the run never reached.
  int NotStarted() const { return static_cast<int>(commands_.size() - next_); }

 private:
  struct Release {
    double time;  // release before the first frame starting at or after this
    ScriptCommand command;
    double start = 0;
    engine::Vector2 point{0, 0};  // where the pointer went down (taps, drags)
    bool atEnd = false;           // a drag that has made its whole move
    bool onUi = false;            // the press went to a widget
  };

  void Start(engine::World& world, const ScriptCommand& command, double time);
  void End(engine::World& world, const Release& release);
  // Moves a held drag along; false while it still has to be released later.
  bool Drag(engine::World& world, Release& drag, double time);
  bool MoveFinger(engine::World& world, Release& finger, double time);
  static int FingerId(const ScriptCommand& command);
  void PressUiButton(engine::World& world, const ScriptCommand& command);
  // Presses where the target shows; false (and the script failed) if it cannot.
  bool PointerDownOn(engine::World& world, const ScriptCommand& command, Release& release);
  void PointerUp(engine::World& world, const Release& release, engine::Vector2 point);
  void HoldAxes(engine::World& world);
  void Fail(engine::World& world, const ScriptCommand& command, const std::string& message);

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  std::vector<Release> releases_;
  engine::Vector2 screenSize_{1280, 720};
  UiPointer ui_;
  std::optional<ScriptError> failure_;
};

}  // namespace app
