// Image: a coloured rectangle or a named sprite inside its UiRect. Filled images
// show only `fillAmount` of themselves (progress bars, radial timers), cut the
// way `fillMethod` says. Disabling the component hides it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Component {
 public:
  std::string sprite;
  Color color{1, 1, 1, 1};
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // 0 shows nothing, 1 all; kept in [0, 1] by SetFillAmount.
  float fillAmount = 1;
  // Where filling starts (0 = left or bottom, for radial fills the edge
  // counted clockwise from the bottom) and which way radial fills turn.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Whether the image catches clicks: a panel with one blocks what lies behind.
  bool raycastTarget = true;

  void SetFillAmount(float amount);
};

}  // namespace engine
