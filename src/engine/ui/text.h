// Text: a label drawn by the window with the given size, colour and alignment
// inside its UiRect. The game writes `text`; the typing tween writes it a
// letter at a time.
#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Component {
 public:
  std::string text;
  float fontSize = 24;
  Color color{1, 1, 1, 1};
  TextAlignment alignment = TextAlignment::MiddleCenter;
  // Whether the label catches clicks (passing them to a button above it).
  bool raycastTarget = true;
};

// Sets a referenced label's text; an empty reference is skipped, since scene
// data may leave optional labels unset.
inline void SetText(const Ref<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace engine
