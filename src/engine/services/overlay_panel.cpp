/*
 * Builds panels out of ordinary scene objects: a canvas root, a frame beneath it, and texts and
 * buttons beneath the frame. Create must come first, because AddText and AddButton hang their
 * objects on `frame`; Destroy empties both references, after which neither may be called. Since
 * the frame and widgets descend from the root, destroying the root is enough to remove the panel.
 */
#include "engine/services/overlay_panel.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {

OverlayPanel OverlayPanel::Create(const std::string& name, int sortOrder, bool modal,
                                  Vector2 anchor, Vector2 size, Color color) {
  World& world = World::Get();
  OverlayPanel panel;
  GameObject& root = world.CreateGameObject(name);
  world.DontDestroyOnLoad(root);
  root.AddComponent<Canvas>()->sortOrder = sortOrder;
  root.AddComponent<UiRect>()->Stretch();
  // The root is stretched over the screen, so its image darkens the game and catches the clicks;
  // without `modal` the root gets no image.
  if (modal) root.AddComponent<Image>()->color = {0, 0, 0, 0.6f};
  GameObject& frame = world.CreateGameObject(name + "Frame", &root.transform());
  frame.AddComponent<UiRect>()->Place(anchor, {0, 0}, size);
  frame.AddComponent<Image>()->color = color;
  panel.root = &root;
  panel.frame = &frame;
  return panel;
}

Text& OverlayPanel::AddText(const std::string& name, const std::string& text, Vector2 position,
                            Vector2 size, float fontSize) const {
  GameObject& go = World::Get().CreateGameObject(name, &frame->transform());
  go.AddComponent<UiRect>()->Place({0.5f, 0.5f}, position, size);
  auto* label = go.AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->raycastTarget = false;
  return *label;
}

Button& OverlayPanel::AddButton(const std::string& caption, Vector2 position, Vector2 size) const {
  World& world = World::Get();
  GameObject& go = world.CreateGameObject(caption + "Button", &frame->transform());
  go.AddComponent<UiRect>()->Place({0.5f, 0.5f}, position, size);
  go.AddComponent<Image>()->color = {0.95f, 0.62f, 0.15f, 1};
  GameObject& labelObject = world.CreateGameObject(caption + "Label", &go.transform());
  labelObject.AddComponent<UiRect>()->Stretch();
  auto* label = labelObject.AddComponent<Text>();
  label->text = caption;
  label->fontSize = 26;
  // Lets a click on the caption reach the button's own image instead of stopping at the label.
  label->raycastTarget = false;
  return *go.AddComponent<Button>();
}

void OverlayPanel::Destroy() {
  // A second call finds `root` null and destroys nothing.
  if (root) World::Get().Destroy(*root);
  root = nullptr;
  frame = nullptr;
}

}  // namespace engine
