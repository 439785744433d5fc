// ScreenReader: what a player can see on one frame, gathered the way the
// window draws it: the buttons with their captions and whether a press on
// them would land, the texts on screen, the path line on the ground, and where
// the keeper stands. The autoplay bot decides from this alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/ui_rect.h"

namespace engine {
class Button;
class World;
}  // namespace engine

namespace app {

struct SeenButton {
  engine::Button* button = nullptr;
  std::string caption;  // the text on it
  engine::Vector2 centre{0, 0};
  bool pressable = false;  // a press at its centre reaches it
};

struct SeenScreen {
  std::vector<SeenButton> buttons;
  std::vector<std::string> texts;       // every text on screen, in draw order
  std::string objective;                // the current objective's strip
  std::vector<engine::Vector3> path;    // the path line's points, empty when none shows
  std::optional<engine::Vector3> keeper;

  // The first pressable button with this caption, or null.
  const SeenButton* Button(const std::string& caption) const;
  bool Shows(const std::string& textStart) const;
  // The first text on screen that starts with `textStart`, or empty.
  std::string TextStarting(const std::string& textStart) const;
};

SeenScreen ReadScreen(engine::World& world, engine::Vector2 screenSize);

}  // namespace app
