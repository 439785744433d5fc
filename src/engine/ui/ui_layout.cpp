/*
 * Collects the enabled root canvases outside world space and recurses through the active objects
 * of each, handing the visitor a parent before its children. Rectangles stay in unscaled canvas
 * units on the way down, while an Affine2 carries the combined scale and offset that turn them
 * into pixels. Opacity and input flags are passed by value, so a group affects its own subtree and
 * not its siblings. ScreenRect runs this same full walk to find one widget.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/widget_group.h"

namespace engine {

namespace {

// Scale then offset, mapping a widget's unscaled frame to screen pixels.
struct Affine2 {
  Vector2 scale{1, 1};
  Vector2 offset{0, 0};

  Vector2 Apply(Vector2 p) const { return p * scale + offset; }
  // This mapping after a scale of `s` about the point `about`.
  Affine2 ScaledAbout(Vector2 about, Vector2 s) const {
    Affine2 r;
    r.scale = scale * s;
    // Chosen so that `about` stays where it was. With scale 2, offset 0, `about` 50 and `s` 0.5,
    // the new scale is 1 and the offset 2 * (50 - 25) = 50, so 50 still maps to 100.
    r.offset = Apply(about - about * s);
    return r;
  }
};

struct Walk {
  const Canvas* canvas;
  float canvasScale;
  const std::function<void(const WidgetView&)>& visit;

  void Node(GameObject& go, Rect2 parentLocal, Affine2 parentMap, float alpha, bool interactable,
            bool blocks, int depth, const Rect2* placed = nullptr) const {
    Rect2 local = parentLocal;
    Affine2 map = parentMap;
    // The canvas object keeps the root rectangle and map it was given; its own UiRect and local
    // scale are not applied.
    if (depth > 0) {
      if (const UiRect* r = go.GetComponent<UiRect>()) {
        // A slot from the parent's layout group replaces the rectangle the anchors would give.
        local = placed ? *placed : r->RectIn(parentLocal);
        const Vector2 pivot = local.min + local.Size() * r->pivot;
        const Vector3 s = go.transform().LocalScale();
        map = parentMap.ScaledAbout(pivot, {s.x, s.y});
      }
    }
    for (const WidgetGroup* g : go.GetComponents<WidgetGroup>()) {
      if (!g->Enabled()) continue;
      // Inherited state is dropped before this group's own values apply: an inherited 0.5 with an
      // own alpha of 0.8 gives 0.8, not 0.4.
      if (g->ignoreParentGroups) {
        alpha = 1;
        interactable = blocks = true;
      }
      alpha *= g->alpha;
      interactable = interactable && g->interactable;
      blocks = blocks && g->blocksRaycasts;
    }
    const Vector2 a = map.Apply(local.min);
    const Vector2 b = map.Apply(local.max);
    WidgetView view;
    view.object = &go;
    view.canvas = canvas;
    // A negative scale swaps the mapped corners, and Rect2::Contains needs min below max.
    view.screenRect = {glm::min(a, b), glm::max(a, b)};
    view.canvasScale = canvasScale;
    view.alpha = alpha;
    view.interactable = interactable;
    view.blocksRaycasts = blocks;
    view.depth = depth;
    visit(view);
    const LayoutGroup* layout = go.GetComponent<LayoutGroup>();
    if (layout && !layout->Enabled()) layout = nullptr;
    std::vector<Rect2> slots;
    if (layout) slots = Arrange(*layout, go, local);
    std::size_t slot = 0;
    for (Transform* child : go.transform().Children()) {
      GameObject& c = child->gameObject();
      if (!c.ActiveSelf()) continue;
      const bool laidOut = layout && c.GetComponent<UiRect>();
      // The slot index advances only for active children with a UiRect, the same filter Arrange
      // uses to collect sizes. The two must stay in step, or children would take each other's
      // slots.
      const Rect2* slotRect = laidOut ? &slots[slot++] : nullptr;
      Node(c, local, map, alpha, interactable, blocks, depth + 1, slotRect);
    }
  }

  // Slots for the active children with a UiRect, in sibling order.
  static std::vector<Rect2> Arrange(const LayoutGroup& layout, const GameObject& go, const Rect2& area) {
    std::vector<Vector2> sizes;
    for (Transform* child : go.transform().Children()) {
      const GameObject& c = child->gameObject();
      if (!c.ActiveSelf()) continue;
      if (const UiRect* r = c.GetComponent<UiRect>()) sizes.push_back(r->sizeDelta);
    }
    return layout.Arrange(area, sizes);
  }
};

std::vector<Canvas*> RootCanvases(World& world) {
  std::vector<Canvas*> roots;
  for (Canvas* c : Canvas::AllEnabled(world))
    if (c->renderMode != CanvasRenderMode::WorldSpace && c->IsRoot())
      roots.push_back(c);
  // A stable sort keeps canvases of equal sortOrder in the order they were collected.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* x, const Canvas* y) { return x->sortOrder < y->sortOrder; });
  return roots;
}

}  // namespace

void UiLayout::ForEachWidget(const std::function<void(const WidgetView&)>& visit) const {
  for (Canvas* canvas : RootCanvases(world_)) {
    const float scale = canvas->ScaleFor(screenSize_);
    Affine2 map;
    map.scale = {scale, scale};
    // The root is in canvas units: at scale 2, a 1920-pixel width becomes 960 units, which the map
    // turns back into 1920. The scale must not be zero.
    const Rect2 root{{0, 0}, screenSize_ / scale};
    // Groups above the canvas still count, so start from their combined state.
    GameObject& go = canvas->gameObject();
    Walk walk{canvas, scale, visit};
    // Starts at the parent because Node applies the canvas object's own groups; starting at the
    // canvas would count them twice.
    const Transform* parent = go.transform().Parent();
    const float alpha = parent ? WidgetGroup::EffectiveAlpha(parent->gameObject()) : 1;
    const bool inter = parent ? WidgetGroup::EffectiveInteractable(parent->gameObject()) : true;
    const bool blocks = parent ? WidgetGroup::EffectiveBlocksRaycasts(parent->gameObject()) : true;
    walk.Node(go, root, map, alpha, inter, blocks, 0);
  }
}

Rect2 UiLayout::ScreenRect(const GameObject& widget) const {
  Rect2 found;
  ForEachWidget([&](const WidgetView& v) {
    if (v.object == &widget) found = v.screenRect;
  });
  return found;
}

}  // namespace engine
