/*
 * Takes a snapshot of what is visible and pressable in the world at one moment. ReadScreen walks
 * the laid-out widgets once, collecting texts and buttons, then adds the path line and the
 * keeper's position. The SeenScreen queries search only those collected lists, so they do not
 * notice later changes in the world.
 */
#include "app/runner/screen_reader.h"

#include "engine/core/world.h"
#include "engine/fx/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_hit_test.h"
#include "engine/ui/ui_layout.h"

namespace app {

namespace {

bool OnScreen(const engine::Rect2& r, engine::Vector2 size) {
  // A widget partly over the edge still counts, but one of a pixel or less in either direction
  // does not.
  return r.max.x > 0 && r.max.y > 0 && r.min.x < size.x && r.min.y < size.y && r.Size().x > 1 && r.Size().y > 1;
}

std::vector<engine::Vector3> PathLine(engine::World& world) {
  for (engine::LineRenderer* line : world.FindObjectsOfType<engine::LineRenderer>())
    if (line->gameObject().Name() == "PathLine" && line->IsActiveAndEnabled() && line->startWidth > 0 &&
        line->Positions().size() >= 2)
      return line->Positions();
  return {};
}

}  // namespace

// Of two buttons with one caption, a covered one is passed over. The pointer leads into `buttons`
// and is valid only while that list is unchanged.
const SeenButton* SeenScreen::Button(const std::string& caption) const {
  for (const SeenButton& b : buttons)
    if (b.pressable && b.caption == caption) return &b;
  return nullptr;
}

// Works because ReadScreen stores no empty texts, so an empty result can only mean no match.
bool SeenScreen::Shows(const std::string& textStart) const { return !TextStarting(textStart).empty(); }

std::string SeenScreen::TextStarting(const std::string& textStart) const {
  for (const std::string& t : texts)
    if (t.starts_with(textStart)) return t;
  return {};
}

SeenScreen ReadScreen(engine::World& world, engine::Vector2 screenSize) {
  SeenScreen seen;
  const engine::UiHitTest hits(world, screenSize);
  engine::UiLayout(world, screenSize).ForEachWidget([&](const engine::WidgetView& v) {
    if (v.depth == 0 || v.alpha < 0.05f || !OnScreen(v.screenRect, screenSize)) return;
    if (const auto* text = v.object->GetComponent<engine::Text>(); text && text->Enabled() && !text->text.empty()) {
      seen.texts.push_back(text->text);
      if (v.object->Name() == "ObjectiveText") seen.objective = text->text;
    }
    auto* button = v.object->GetComponent<engine::Button>();
    if (!button || !button->Enabled()) return;
    SeenButton b{button, {}, v.screenRect.Center(), false};
    if (const auto* label = v.object->GetComponentInChildren<engine::Text>()) b.caption = label->text;
    // The hit test at the centre must return this very button; one covered there is still listed,
    // but not as pressable.
    b.pressable = v.interactable && hits.ButtonAt(b.centre) == button;
    seen.buttons.push_back(b);
  });
  seen.path = PathLine(world);
  if (engine::GameObject* keeper = world.FindGameObjectWithTag("Player")) seen.keeper = keeper->transform().Position();
  return seen;
}

}  // namespace app
