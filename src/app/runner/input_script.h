// Input scripts: timed input lines the runner plays into a scene, one a line.
//   at 1.5 press-button BuyButton       click the UI Button on the object named BuyButton
//   at 2 hold-axis Vertical 1 for 3     hold an axis's raw value for 3 s, then back to 0
//   at 2 axis Horizontal -0.5           set an axis's raw value and leave it there
//   at 4 button Jump                    press a named input button for one frame
//   at 4 hold-button Run for 2          hold a named input button for 2 s
//   at 4 key Space                      press a key for one frame (names: key_names.h)
//   at 4 hold-key W for 2               hold a key for 2 s
//   at 5 tap Crate                      press and release the pointer on that object
//   at 6 drag Crate 120 -40 for 0.5     press on it, move 120 px right and 40 down
//                                       over 0.5 s, then release
//   at 7 finger 1 640 300 0 400 for 0.3 finger 1 touches the screen at (640, 300)
//                                       (pixels from the bottom left), moves 400 px
//                                       up over 0.3 s and lifts: a swipe
//   at 7 deep-link zookeeper://dinopark the platform hands the game a link
// Times are seconds of game time from the first frame of the scene. Blank
// lines and lines starting with '#' are skipped; a name with spaces is quoted.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/key.h"

namespace app {

enum class ScriptAction {
  PressUiButton,
  HoldAxis,
  SetAxis,
  Button,
  HoldButton,
  Key,
  HoldKey,
  Tap,
  Drag,
  DeepLink,
  Finger
};

struct ScriptCommand {
  int line = 0;
  double time = 0;
  ScriptAction action = ScriptAction::Button;
  std::string name;     // object, axis or button name; a deep link's address
  float value = 0;      // axis value; a drag's x movement in pixels
  float value2 = 0;     // a drag's y movement (down is negative)
  float value3 = 0;     // a finger's x and y movement after its start point
  float value4 = 0;
  double duration = 0;  // seconds held; 0 for one-frame presses
  engine::Key key = engine::Key::Space;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

struct InputScript {
  std::vector<ScriptCommand> commands;  // sorted by time, ties in file order
  std::vector<ScriptError> errors;
  bool Ok() const { return errors.empty(); }
};

// Scripts beyond these are refused whole, before anything is parsed.
inline constexpr std::size_t kMaxScriptBytes = 16u << 20;
inline constexpr long kMaxScriptLines = 1'000'000;

InputScript ParseInputScript(const std::string& text);
// Reads the file; an unreadable, oversized file or a folder is one error on
// line 0.
InputScript LoadInputScript(const std::string& path);

}  // namespace app
