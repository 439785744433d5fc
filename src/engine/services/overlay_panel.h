// OverlayPanel: the on-screen panels the services put above the game (ads,
// dialogs, the mediation debugger, banners). Each is a canvas of its own with a
// high sort order, kept across scene loads, built from plain widgets.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace engine {

class GameObject;
class Button;
class Text;

struct OverlayPanel {
  Ref<GameObject> root;   // the canvas; destroying it removes the panel
  Ref<GameObject> frame;  // the visible box that holds the widgets

  // A canvas sorted at `sortOrder`; `modal` adds a full-screen blocker behind
  // the frame so nothing under it takes clicks.
  static OverlayPanel Create(const std::string& name, int sortOrder, bool modal, Vector2 anchor,
                             Vector2 size, Color color = {0.08f, 0.1f, 0.14f, 0.96f});
  Text& AddText(const std::string& name, const std::string& text, Vector2 position, Vector2 size,
                float fontSize = 28) const;
  Button& AddButton(const std::string& caption, Vector2 position, Vector2 size) const;
  void Destroy();
};

}  // namespace engine
