/*
 * Walks the widgets in draw order, keeps the last one that catches the point, then climbs from it
 * to find what the press works on. The layout is walked afresh for each query, so no result is
 * kept between presses.
 */
#include "engine/ui/ui_hit_test.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"

namespace engine {

namespace {

bool CatchesClicks(const GameObject& go) {
  if (!go.GetComponent<UiRect>()) return false;
  if (const Selectable* s = go.GetComponent<Selectable>(); s && s->Enabled()) return true;
  if (const Image* i = go.GetComponent<Image>(); i && i->Enabled() && i->raycastTarget) return true;
  if (const Text* t = go.GetComponent<Text>(); t && t->Enabled() && t->raycastTarget) return true;
  return false;
}

// The nearest enabled selectable from `go` up to its canvas.
Selectable* SelectableAbove(GameObject& go) {
  for (Transform* t = &go.transform(); t; t = t->Parent()) {
    if (Selectable* s = t->gameObject().GetComponent<Selectable>(); s && s->Enabled()) return s;
    // Tested after the selectable check, so a selectable on the canvas object itself still counts.
    if (t->gameObject().GetComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace

UiHit UiHitTest::At(Vector2 screenPoint) const {
  UiHit hit;
  UiLayout(world_, screenSize_).ForEachWidget([&](const WidgetView& v) {
    // Depth 0 is the canvas object, so an image or label on it never catches a press.
    if (v.depth == 0 || !v.blocksRaycasts) return;
    if (!v.screenRect.Contains(screenPoint) || !CatchesClicks(*v.object)) return;
    hit.object = v.object;  // later in draw order lies on top
  });
  if (hit.object) {
    Selectable* s = SelectableAbove(*hit.object);
    // The climb stops at the nearest enabled selectable even if it is locked, so a locked button
    // doesn't pass the press to one further up.
    if (s && s->IsInteractable()) hit.selectable = s;
  }
  return hit;
}

Button* UiHitTest::ButtonAt(Vector2 screenPoint) const {
  return dynamic_cast<Button*>(At(screenPoint).selectable);
}

}  // namespace engine
