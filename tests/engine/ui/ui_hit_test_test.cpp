#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_hit_test.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/widget_group.h"
#include "support/world_fixture.h"

namespace {

using engine::Button;
using engine::Rect2;
using engine::UiHitTest;
using engine::UiRect;
using engine::Vector2;

// A 1920x1080 canvas shown on a 960x540 screen: every canvas unit is half a pixel.
class UiHitTestTest : public testing_support::WorldTest {
 protected:
  const Vector2 screen{960, 540};
  engine::GameObject& canvasObject = Create("Canvas");
  engine::Canvas* canvas = canvasObject.AddComponent<engine::Canvas>();

  engine::GameObject& Widget(const char* name, Vector2 center, Vector2 size,
                             engine::GameObject* parent = nullptr) {
    auto& go = Create(name, parent ? &parent->transform() : &canvasObject.transform());
    go.AddComponent<UiRect>()->Place({0, 0}, center, size);
    return go;
  }
  Button* ButtonWidget(const char* name, Vector2 center, Vector2 size,
                       engine::GameObject* parent = nullptr) {
    return Widget(name, center, size, parent).AddComponent<Button>();
  }
};

// Matching height on a wider screen keeps the reference height and widens the canvas.
TEST_F(UiHitTestTest, CanvasScaleMatchesWidthOrHeight) {
  canvas->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(canvas->ScaleFor({2400, 1080}), 1);
  EXPECT_FLOAT_EQ(canvas->CanvasSize({2400, 1080}).x, 2400);
  canvas->matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(canvas->ScaleFor({960, 1080}), 0.5f);
  EXPECT_FLOAT_EQ(canvas->ScreenToCanvasPoint({480, 540}, {960, 1080}).y, 1080);
}

// Anchors, pivot and the canvas scale place a widget on the screen; a placed
// widget's centre sits at its position from the anchor, even at a corner.
TEST_F(UiHitTestTest, LayoutScalesToScreen) {
  auto& go = Create("TopRight", &canvasObject.transform());
  auto* r = go.AddComponent<UiRect>();
  r->Place({1, 1}, {-120, -70}, {200, 100});
  const Rect2 rect = engine::UiLayout(world, screen).ScreenRect(go);
  EXPECT_FLOAT_EQ(rect.max.x, 950);
  EXPECT_FLOAT_EQ(rect.max.y, 530);
  EXPECT_FLOAT_EQ(rect.min.x, 850);
  EXPECT_FLOAT_EQ(rect.min.y, 480);
}

// A stretched child fills its parent, and the parent's scale shrinks both about its pivot.
TEST_F(UiHitTestTest, StretchAndScale) {
  auto& panel = Create("Panel", &canvasObject.transform());
  panel.AddComponent<UiRect>()->sizeDelta = {400, 200};  // centred pivot and anchors
  panel.transform().SetLocalScale({0.5f, 0.5f, 1});
  auto& fill = Create("Fill", &panel.transform());
  fill.AddComponent<UiRect>()->Stretch();
  const Rect2 rect = engine::UiLayout(world, screen).ScreenRect(fill);
  EXPECT_FLOAT_EQ(rect.min.x, 430);
  EXPECT_FLOAT_EQ(rect.max.x, 530);
  EXPECT_FLOAT_EQ(rect.min.y, 245);
  EXPECT_FLOAT_EQ(rect.max.y, 295);
}

// Of two overlapping buttons the later sibling is drawn on top and takes the press.
TEST_F(UiHitTestTest, PicksTopmostButton) {
  Button* below = ButtonWidget("Below", {960, 540}, {400, 400});
  Button* above = ButtonWidget("Above", {960, 540}, {100, 100});
  const UiHitTest hits(world, screen);
  EXPECT_EQ(hits.ButtonAt({480, 270}), above);
  EXPECT_EQ(hits.ButtonAt({480 + 60, 270}), below);  // outside the small one
  EXPECT_EQ(hits.ButtonAt({10, 10}), nullptr);
  above->transform().SetAsFirstSibling();
  EXPECT_EQ(hits.ButtonAt({480, 270}), below);
}

// A canvas with a higher sort order lies over one created earlier.
TEST_F(UiHitTestTest, SortOrderBeatsCreationOrder) {
  auto& popupCanvas = Create("Popup");
  popupCanvas.AddComponent<engine::Canvas>()->sortOrder = 5;
  Button* popup = ButtonWidget("Ok", {960, 540}, {200, 200}, &popupCanvas);
  canvas->sortOrder = 10;
  Button* hud = ButtonWidget("Hud", {960, 540}, {200, 200});
  EXPECT_EQ(UiHitTest(world, screen).ButtonAt({480, 270}), hud);
  canvas->sortOrder = 0;
  EXPECT_EQ(UiHitTest(world, screen).ButtonAt({480, 270}), popup);
}

// A press on a label inside a button clicks the button; an image panel over a
// button swallows the press; a locked button takes it and does nothing.
TEST_F(UiHitTestTest, ChildrenPassPanelsBlock) {
  Button* button = ButtonWidget("Shop", {960, 540}, {300, 100});
  Widget("Icon", {50, 50}, {40, 40}, &button->gameObject()).AddComponent<engine::Image>();
  const UiHitTest hits(world, screen);
  EXPECT_EQ(hits.ButtonAt({480, 270}), button);

  auto& panel = Widget("Modal", {960, 540}, {1920, 1080});
  auto* image = panel.AddComponent<engine::Image>();
  EXPECT_EQ(hits.ButtonAt({480, 270}), nullptr);
  EXPECT_EQ(hits.At({480, 270}).object, &panel);
  image->raycastTarget = false;
  EXPECT_EQ(hits.ButtonAt({480, 270}), button);

  button->interactable = false;
  EXPECT_EQ(hits.ButtonAt({480, 270}), nullptr);
  EXPECT_EQ(hits.At({480, 270}).object, &button->gameObject());
}

// A group that lets clicks through makes its buttons unreachable; an inactive
// object is not hit at all.
TEST_F(UiHitTestTest, GroupsAndInactiveObjects) {
  Button* back = ButtonWidget("Back", {960, 540}, {300, 300});
  auto& overlay = Widget("Overlay", {960, 540}, {300, 300});
  Button* front = ButtonWidget("Front", {150, 150}, {300, 300}, &overlay);
  const UiHitTest hits(world, screen);
  EXPECT_EQ(hits.ButtonAt({480, 270}), front);
  overlay.AddComponent<engine::WidgetGroup>()->blocksRaycasts = false;
  EXPECT_EQ(hits.ButtonAt({480, 270}), back);
  back->gameObject().SetActive(false);
  EXPECT_EQ(hits.ButtonAt({480, 270}), nullptr);
}

}  // namespace

namespace {

// A vertical list stacks its active children from the top inside the padding;
// an inactive child leaves no gap.
TEST_F(UiHitTestTest, VerticalListStacksChildren) {
  auto& list = Widget("Shop", {960, 540}, {400, 1000});  // canvas units; left 760, top 1040
  auto* layout = list.AddComponent<engine::LayoutGroup>();
  layout->padding.top = 20;
  layout->padding.left = 10;
  layout->spacing = 10;
  auto& a = Widget("Item0", {0, 0}, {300, 100}, &list);
  auto& hidden = Widget("Item1", {0, 0}, {300, 100}, &list);
  auto& c = Widget("Item2", {0, 0}, {300, 50}, &list);
  hidden.SetActive(false);
  const engine::UiLayout layoutWalk(world, screen);
  const Rect2 ra = layoutWalk.ScreenRect(a);
  const Rect2 rc = layoutWalk.ScreenRect(c);
  EXPECT_FLOAT_EQ(ra.min.x, (760 + 10) * 0.5f);
  EXPECT_FLOAT_EQ(ra.max.y, (1040 - 20) * 0.5f);
  EXPECT_FLOAT_EQ(rc.max.y, (1040 - 20 - 100 - 10) * 0.5f);
  EXPECT_FLOAT_EQ(rc.min.y, (1040 - 20 - 100 - 10 - 50) * 0.5f);
}

// A grid fills rows of as many cells as fit, then wraps.
TEST(LayoutGroupTest, GridWraps) {
  engine::LayoutGroup grid;
  grid.kind = engine::LayoutKind::Grid;
  grid.cellSize = {100, 50};
  grid.gridSpacing = {10, 5};
  const auto slots = grid.Arrange({{0, 0}, {330, 200}}, std::vector<Vector2>(4, Vector2{1, 1}));
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_FLOAT_EQ(slots[2].min.x, 220);
  EXPECT_FLOAT_EQ(slots[3].min.x, 0);
  EXPECT_FLOAT_EQ(slots[3].max.y, 200 - 55);
}

}  // namespace
