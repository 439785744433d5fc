// The UI is painted where the hit test looks for it: a widget at the bottom
// left of the screen lands at the bottom left of ImGui's top-down frame, a
// horizontal fill covers its share from the left, and a faded group fades it.
#include "app/window/ui_painter.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget_group.h"
#include "support/world_fixture.h"

namespace app {
namespace {

using engine::Vector2;

struct Extent {
  ImVec2 min{1e9f, 1e9f};
  ImVec2 max{-1e9f, -1e9f};
  int alpha = -1;
};

class UiPainterTest : public testing_support::WorldTest {
 protected:
  static constexpr Vector2 kScreen{1280, 720};

  UiPainterTest() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {kScreen.x, kScreen.y};
    io.DeltaTime = 1.0f / 60;
    unsigned char* pixels;
    int w, h;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    canvas = &Create("HUD");
    canvas->AddComponent<engine::Canvas>()->referenceResolution = kScreen;
    canvas->AddComponent<engine::UiRect>()->Stretch();
  }
  ~UiPainterTest() override { ImGui::DestroyContext(); }

  engine::Image& Widget(Vector2 anchor, Vector2 position, Vector2 size, engine::Color color) {
    auto& go = Create("Widget", &canvas->transform());
    go.AddComponent<engine::UiRect>()->Place(anchor, position, size);
    auto* image = go.AddComponent<engine::Image>();
    image->color = color;
    return *image;
  }

  // Where the vertices of one (pure red) colour went.
  Extent Paint() {
    RunFrames(1);
    ImGui::NewFrame();
    UiPainter().Paint(world, kScreen, nullptr, nullptr);
    Extent e;
    const ImDrawList* list = ImGui::GetBackgroundDrawList();
    for (const ImDrawVert& v : list->VtxBuffer) {
      ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
      if (c.x < 0.99f || c.y > 0.01f || c.w <= 0.0f) continue;
      e.min = {std::min(e.min.x, v.pos.x), std::min(e.min.y, v.pos.y)};
      e.max = {std::max(e.max.x, v.pos.x), std::max(e.max.y, v.pos.y)};
      e.alpha = static_cast<int>(c.w * 255 + 0.5f);
    }
    ImGui::EndFrame();
    return e;
  }

  engine::GameObject* canvas = nullptr;
};

TEST_F(UiPainterTest, AWidgetAtTheBottomLeftIsPaintedAtTheBottomLeft) {
  // Anchored at the bottom left; its centre sits 110 px right and 60 up.
  Widget({0, 0}, {110, 60}, {100, 50}, {1, 0, 0, 1});
  Extent e = Paint();
  EXPECT_NEAR(e.min.x, 60, 0.5f);
  EXPECT_NEAR(e.max.x, 160, 0.5f);
  EXPECT_NEAR(e.min.y, 720 - 85, 0.5f);
  EXPECT_NEAR(e.max.y, 720 - 35, 0.5f);
  EXPECT_EQ(e.alpha, 255);
}

TEST_F(UiPainterTest, AHorizontalFillCoversItsShareFromTheLeft) {
  engine::Image& bar = Widget({0.5f, 0.5f}, {0, 0}, {400, 20}, {1, 0, 0, 1});
  bar.type = engine::ImageType::Filled;
  bar.SetFillAmount(0.25f);
  Extent e = Paint();
  EXPECT_NEAR(e.min.x, 640 - 200, 0.5f);
  EXPECT_NEAR(e.max.x, 640 - 100, 0.5f);
}

TEST_F(UiPainterTest, AGroupAboveFadesWhatItHolds) {
  canvas->AddComponent<engine::WidgetGroup>()->alpha = 0.5f;
  Widget({0.5f, 0.5f}, {0, 0}, {100, 100}, {1, 0, 0, 1});
  EXPECT_NEAR(Paint().alpha, 128, 1);
}

}  // namespace
}  // namespace app
