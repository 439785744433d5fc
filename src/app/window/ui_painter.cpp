#include "app/window/ui_painter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/window/story_painter.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_layout.h"

namespace app {

namespace {

using engine::Color;

struct Box {
  ImVec2 min;  // top left, ImGui's frame
  ImVec2 max;
};

Box ToImGui(const engine::Rect2& r, float screenHeight) {
  return {{r.min.x, screenHeight - r.max.y}, {r.max.x, screenHeight - r.min.y}};
}

// A shade above 1 lightens toward white, below 1 darkens.
ImU32 Packed(Color c, float alpha, float shade = 1) {
  auto tint = [shade](float v) { return shade <= 1 ? v * shade : v + (1 - v) * (shade - 1); };
  return ImGui::ColorConvertFloat4ToU32(
      {tint(c.r), tint(c.g), tint(c.b), std::clamp(c.a * alpha, 0.0f, 1.0f)});
}

void RadialFill(ImDrawList* list, const Box& b, const engine::Image& image, ImU32 colour) {
  float sweep = 360;
  if (image.fillMethod == engine::FillMethod::Radial90) sweep = 90;
  if (image.fillMethod == engine::FillMethod::Radial180) sweep = 180;
  ImVec2 centre{(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2};
  float radius = std::hypot(b.max.x - b.min.x, b.max.y - b.min.y) / 2;
  float end = sweep * image.fillAmount * std::numbers::pi_v<float> / 180;
  list->PushClipRect(b.min, b.max, true);
  // Clockwise from the top, as a radial timer runs; in quarter turns, each
  // one convex so it fills without seams.
  const float quarter = std::numbers::pi_v<float> / 2;
  for (float from = 0; from < end; from += quarter) {
    float to = std::min(end, from + quarter);
    list->PathLineTo(centre);
    list->PathArcTo(centre, radius, from - quarter, to - quarter, 16);
    list->PathFillConvex(colour);
  }
  list->PopClipRect();
}

void PaintImage(ImDrawList* list, Box b, const engine::Image& image, float alpha, float shade) {
  if (!image.sprite.empty() && PaintStorySprite(list, {b.min.x, b.min.y, b.max.x, b.max.y}, image, alpha))
    return;
  ImU32 colour = Packed(image.color, alpha, shade);
  if (image.type == engine::ImageType::Filled) {
    float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
    switch (image.fillMethod) {
      case engine::FillMethod::Horizontal:
        b.max.x = b.min.x + (b.max.x - b.min.x) * f;
        break;
      case engine::FillMethod::Vertical:
        b.min.y = b.max.y - (b.max.y - b.min.y) * f;
        break;
      default:
        RadialFill(list, b, image, colour);
        return;
    }
  }
  list->AddRectFilled(b.min, b.max, colour, 0);
}

ImVec2 AlignedOrigin(const Box& b, ImVec2 size, engine::TextAlignment a) {
  int column = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
  float w = b.max.x - b.min.x, h = b.max.y - b.min.y;
  return {b.min.x + (w - size.x) * static_cast<float>(column) / 2,
          b.min.y + (h - size.y) * static_cast<float>(row) / 2};
}

void PaintText(ImDrawList* list, ImFont* font, const Box& b, const engine::Text& text, float scale,
               float alpha) {
  if (text.text.empty()) return;
  float size = std::max(4.0f, text.fontSize * scale);
  float wrap = b.max.x - b.min.x;
  ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, wrap, text.text.c_str());
  ImVec2 origin = AlignedOrigin(b, extent, text.alignment);
  list->AddText(font, size, origin, Packed(text.color, alpha), text.text.c_str(), nullptr, wrap);
}

void PaintSlider(ImDrawList* list, const Box& b, const engine::Slider& slider, float alpha) {
  float h = b.max.y - b.min.y;
  ImVec2 trackMin{b.min.x, b.min.y + h * 0.35f}, trackMax{b.max.x, b.max.y - h * 0.35f};
  list->AddRectFilled(trackMin, trackMax, Packed({0.15f, 0.15f, 0.15f, 0.8f}, alpha), h * 0.15f);
  float x = b.min.x + (b.max.x - b.min.x) * slider.NormalizedValue();
  list->AddRectFilled(trackMin, {x, trackMax.y}, Packed({0.35f, 0.75f, 0.35f, 1}, alpha),
                      h * 0.15f);
  list->AddCircleFilled({x, (b.min.y + b.max.y) / 2}, h * 0.4f,
                        Packed({0.95f, 0.95f, 0.95f, 1}, alpha));
}

void PaintToggle(ImDrawList* list, const Box& b, const engine::Toggle& toggle, float alpha) {
  float side = std::min(b.max.x - b.min.x, b.max.y - b.min.y);
  ImVec2 min = b.min, max{b.min.x + side, b.min.y + side};
  list->AddRectFilled(min, max, Packed({0.95f, 0.95f, 0.95f, 1}, alpha), side * 0.15f);
  if (toggle.IsOn())
    list->AddRectFilled({min.x + side * 0.2f, min.y + side * 0.2f},
                        {max.x - side * 0.2f, max.y - side * 0.2f},
                        Packed({0.2f, 0.6f, 0.2f, 1}, alpha), side * 0.1f);
}

}  // namespace

void UiPainter::Paint(engine::World& world, engine::Vector2 screenSize,
                      const engine::Selectable* pressed, const engine::Selectable* hovered) {
  ImDrawList* list = ImGui::GetBackgroundDrawList();
  ImFont* font = font_ ? font_ : ImGui::GetFont();
  engine::UiLayout layout(world, screenSize);
  layout.ForEachWidget([&](const engine::WidgetView& w) {
    if (!w.object || w.alpha <= 0.001f) return;
    Box box = ToImGui(w.screenRect, screenSize.y);
    const auto* selectable = w.object->GetComponent<engine::Selectable>();
    bool usable = !selectable || (w.interactable && selectable->IsInteractable());
    float shade = 1;
    if (!usable)
      shade = 0.6f;
    else if (selectable && selectable == pressed)
      shade = 0.75f;
    else if (selectable && selectable == hovered)
      shade = 1.2f;
    const auto* image = w.object->GetComponent<engine::Image>();
    if (image && image->IsActiveAndEnabled()) PaintImage(list, box, *image, w.alpha, shade);
    const auto* button = dynamic_cast<const engine::Button*>(selectable);
    if (button && !image)
      list->AddRectFilled(box.min, box.max, Packed({0.9f, 0.9f, 0.9f, 1}, w.alpha, shade), 6);
    if (const auto* slider = dynamic_cast<const engine::Slider*>(selectable))
      PaintSlider(list, box, *slider, w.alpha);
    if (const auto* toggle = dynamic_cast<const engine::Toggle*>(selectable))
      PaintToggle(list, box, *toggle, w.alpha);
    const auto* text = w.object->GetComponent<engine::Text>();
    if (text && text->IsActiveAndEnabled())
      PaintText(list, font, box, *text, w.canvasScale, w.alpha);
  });
  PaintMarkerArrows(list, world, screenSize.y);
}

}  // namespace app
