/*
 * Widgets are made on one shared canvas, then moved to the end of their layer's run of children; a
 * count per layer gives each run its place.
 */
#include "content/hud_layers.h"

#include "content/ui_kit.h"
#include "engine/core/game_object.h"

namespace content {

HudLayers::HudLayers(engine::Scene& scene, const std::string& name)
    : scene_(&scene), canvas_(&MakeCanvas(scene, name)) {}

engine::GameObject& HudLayers::Put(engine::GameObject& widget, HudLayer layer) {
  const int rank = static_cast<int>(layer);
  int index = 0;
  // With counts 2, 3, 1, 0, a new Hud widget goes to index 5, just before the panel. Each widget
  // is put once, because every call raises the count.
  for (int i = 0; i <= rank; ++i) index += counts_[i];
  widget.transform().SetSiblingIndex(index);
  ++counts_[rank];
  return widget;
}

engine::GameObject& HudLayers::Panel(HudLayer layer, const std::string& name, engine::Vector2 anchor,
                                     engine::Vector2 position, engine::Vector2 size, engine::Color color) {
  return Put(MakePanel(*scene_, *canvas_, name, anchor, position, size, color), layer);
}

engine::Button& HudLayers::Button(HudLayer layer, const std::string& name, const std::string& caption,
                                  engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  engine::Button& button = MakeButton(*scene_, *canvas_, name, caption, anchor, position, size);
  Put(button.gameObject(), layer);
  return button;
}

}  // namespace content
