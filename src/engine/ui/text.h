// Text: a label drawn by the window with the given size, colour and alignment
// inside its UiRect, after its icon if it has one. The game writes `text`;
// the typing tween writes it a letter at a time.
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
  // Drawn before the amount in the text (or before the text when it has no
  // digit): a currency icon (kCashIcon, kGemIcon in currency_icons.h) for a
  // balance, price or reward; empty for none.
  std::string icon;
};

// Sets a referenced label's text; an empty reference is skipped, since scene
// data may leave optional labels unset.
inline void SetText(const Ref<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace engine
