// Ease: the standard easing curves (linear; quad, cubic, quart, quint, sine,
// circ, expo, elastic, back, bounce, each in, out and in-out). Evaluate maps
// progress 0..1 to eased progress (elastic and back overshoot). Scene data names
// an ease by text; EaseFromName refuses a name outside the list.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

float Evaluate(Ease ease, float t);
std::string_view EaseName(Ease ease);
// The ease named exactly so ("OutQuad"), or nothing.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
