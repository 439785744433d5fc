// UiPainter: draws the widget model with Dear ImGui's draw lists, from the
// same layout walk the hit test uses: images as rounded coloured panels
// (filled ones cut to their fill amount, currency sprites as coin and gem
// icons), labels with a soft shadow and inline currency icons, sliders,
// toggles and buttons, each faded by its widget groups. Buttons that cannot
// be used show dimmed, the one under the mouse lighter and the one being
// pressed darker and pushed down; a panel that appears pops open.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math/vector.h"

struct ImFont;

namespace engine {
class Selectable;
class World;
}  // namespace engine

namespace app {

class UiPainter {
 public:
  // `font` is the atlas font labels scale from (null: ImGui's own).
  void SetFont(ImFont* font) { fonts_ = {font}; }
  // The same face at several sizes, smallest first: each label is drawn from
  // the nearest one at or above its size, so small and large text stay sharp.
  void SetFonts(std::vector<ImFont*> fonts) { fonts_ = std::move(fonts); }
  // `pressed` draws darker, `hovered` (under the mouse) lighter.
  void Paint(engine::World& world, engine::Vector2 screenSize, const engine::Selectable* pressed,
             const engine::Selectable* hovered);

 private:
  ImFont* FontFor(float size) const;
  // Seconds since the panel appeared, counting it as shown from now.
  float PanelAge(const void* panel, double now);

  std::vector<ImFont*> fonts_;
  std::unordered_map<const void*, double> panelShown_;
  std::unordered_map<const void*, double> panelSeen_;
};

}  // namespace app
