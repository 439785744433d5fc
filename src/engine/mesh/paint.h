// Paint: how a made-in-code surface is coloured, evaluated per vertex in the
// model's own space so a pattern runs on across the parts of one body:
// plain, stripes (zebra, tiger), spots (leopard, cow), patches with light
// seams between them (giraffe), and a lighter belly on any of them.
#pragma once

#include "engine/math/vector.h"

namespace engine {

enum class Pattern { Solid, Stripes, Spots, Patches };

struct Paint {
  Color base{0.8f, 0.8f, 0.8f, 1};
  Color second{0.2f, 0.2f, 0.2f, 1};  // stripe, spot or seam colour
  Pattern pattern = Pattern::Solid;
  float scale = 6;  // pattern repeats per metre
  Color belly{0, 0, 0, 0};  // alpha > 0: this colour under the body

  static Paint Plain(Color c) { return Paint{c}; }
};

// The colour scaled toward black (below 1) or brighter (above 1).
inline Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Color PaintAt(const Paint& paint, Vector3 position, Vector3 normal);

}  // namespace engine
