/*
 * Repaints the whole widget tree into ImGui's background draw list on each Paint call. The layout
 * walk hands over one widget at a time; its rectangle is flipped into ImGui's frame, then its
 * image, control and text are drawn in that order, so later widgets cover earlier ones. An opening
 * panel is drawn at full size first, and the vertices added since it began are shrunk and faded
 * once the walk leaves its subtree. The two panel maps carry each panel's timing from one frame to
 * the next.
 */
#include "app/window/ui_painter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/window/icon_painter.h"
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

// The layout's y grows upward, so the top edge comes from max.y: on a 720 high screen, y from 100
// to 150 becomes 570 to 620.
Box ToImGui(const engine::Rect2& r, float screenHeight) {
  return {{r.min.x, screenHeight - r.max.y}, {r.max.x, screenHeight - r.min.y}};
}

// A shade above 1 lightens toward white, below 1 darkens.
ImU32 Packed(Color c, float alpha, float shade = 1) {
  // For a channel of 0.5, shade 1.2 gives 0.5 + 0.5 * 0.2 = 0.6 and shade 0.75 gives 0.375. Alpha
  // is not shaded.
  auto tint = [shade](float v) { return shade <= 1 ? v * shade : v + (1 - v) * (shade - 1); };
  return ImGui::ColorConvertFloat4ToU32(
      {tint(c.r), tint(c.g), tint(c.b), std::clamp(c.a * alpha, 0.0f, 1.0f)});
}

void RadialFill(ImDrawList* list, const Box& b, const engine::Image& image, ImU32 colour) {
  float sweep = 360;
  if (image.fillMethod == engine::FillMethod::Radial90) sweep = 90;
  if (image.fillMethod == engine::FillMethod::Radial180) sweep = 180;
  ImVec2 centre{(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2};
  // Half the diagonal, so the arc reaches past the corners; the clip rectangle trims it back to
  // the box.
  float radius = std::hypot(b.max.x - b.min.x, b.max.y - b.min.y) / 2;
  float end = sweep * image.fillAmount * std::numbers::pi_v<float> / 180;
  list->PushClipRect(b.min, b.max, true);
  // Clockwise from the top, as a radial timer runs; in quarter turns, each
  // one convex so it fills without seams.
  const float quarter = std::numbers::pi_v<float> / 2;
  // A full-circle fill of 0.6 ends at 216 degrees: two whole quarters and one of 36. ImGui
  // measures angles from +x, so taking off a quarter turn moves the start to the top.
  for (float from = 0; from < end; from += quarter) {
    float to = std::min(end, from + quarter);
    list->PathLineTo(centre);
    list->PathArcTo(centre, radius, from - quarter, to - quarter, 16);
    list->PathFillConvex(colour);
  }
  list->PopClipRect();
}

// Panels and buttons have soft corners; what covers the screen (a fader)
// keeps square ones, or the corners would show through.
float Rounding(const Box& b, ImVec2 screen) {
  float w = b.max.x - b.min.x, h = b.max.y - b.min.y;
  if (w >= screen.x * 0.95f && h >= screen.y * 0.95f) return 0;
  return std::min(16.0f, std::min(w, h) * 0.22f);
}

// The sprite painters are asked first, and one that returns true ends the work here, so its
// drawing gets no shade. The box is a copy because a horizontal or vertical fill cuts it down: the
// left part stays, or the bottom part.
void PaintImage(ImDrawList* list, Box b, const engine::Image& image, float alpha, float shade) {
  if (!image.sprite.empty() && PaintIconSprite(list, b.min, b.max, image, alpha)) return;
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
  float rounding = image.type == engine::ImageType::Filled ? 0 : Rounding(b, ImGui::GetIO().DisplaySize);
  list->AddRectFilled(b.min, b.max, colour, rounding);
}

ImVec2 AlignedOrigin(const Box& b, ImVec2 size, engine::TextAlignment a) {
  // Reads the alignment as a cell of a 3 x 3 grid, row by row from the top left, so the enum's
  // order matters. Value 5 is column 2, row 1: the full spare width goes to the left and half the
  // spare height above, which is right-aligned and centred vertically.
  int column = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
  float w = b.max.x - b.min.x, h = b.max.y - b.min.y;
  return {b.min.x + (w - size.x) * static_cast<float>(column) / 2,
          b.min.y + (h - size.y) * static_cast<float>(row) / 2};
}

// A label's icon goes before its amount: "COST : 300" shows the coin before 300.
std::string WithIcon(const engine::Text& text) {
  if (text.icon.empty()) return text.text;
  std::size_t digit = text.text.find_first_of("0123456789");
  // Without a digit the icon leads the whole label; substr would throw on npos.
  if (digit == std::string::npos) digit = 0;
  return text.text.substr(0, digit) + text.icon + " " + text.text.substr(digit);
}

void PaintText(ImDrawList* list, ImFont* font, const Box& b, const engine::Text& text, float size,
               float alpha) {
  ImU32 colour = Packed(text.color, alpha);
  const std::string shown = WithIcon(text);
  // Light letters get a soft dark shadow so they read over the world too.
  bool light = text.color.r * 0.3f + text.color.g * 0.59f + text.color.b * 0.11f > 0.55f;
  ImU32 shadow = Packed({0, 0, 0, 0.45f}, alpha * text.color.a);
  float drop = std::max(1.0f, size / 18);
  // Text with inline icons is placed as a single line: the first call supplies the width for
  // alignment, and the wrap width below is not used.
  if (HasInlineIcon(shown)) {
    float width = PaintInlineIcons(list, font, size, {0, 0}, colour, alpha, shown, true);
    ImVec2 origin = AlignedOrigin(b, {width, size}, text.alignment);
    if (light)
      PaintInlineIcons(list, font, size, {origin.x + drop, origin.y + drop}, shadow, 0, shown);
    PaintInlineIcons(list, font, size, origin, colour, alpha * text.color.a, shown);
    return;
  }
  float wrap = b.max.x - b.min.x;
  // Measured with the same wrap width as the drawing, so wrapped lines count toward the height
  // being aligned.
  ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, wrap, shown.c_str());
  ImVec2 origin = AlignedOrigin(b, extent, text.alignment);
  if (light)
    list->AddText(font, size, {origin.x + drop, origin.y + drop}, shadow, shown.c_str(), nullptr, wrap);
  list->AddText(font, size, origin, colour, shown.c_str(), nullptr, wrap);
}

// A panel pops open: it and everything drawn on it grow from 90 % and fade
// in over its first moments on screen.
constexpr float kPopSeconds = 0.16f;

// An opening animation still waiting for its panel's subtree to be drawn. The start is kept as an
// index, since the vertex buffer may move as it grows.
struct Pop {
  int depth;
  int firstVertex;
  ImVec2 centre;
  float scale;
  float alpha;
};

// Changes the vertices from the panel's first to the end of the buffer, so it has to run before
// anything outside the panel is drawn. Nested panels must finish innermost first, because the
// outer one then scales the inner result about its own centre.
void FinishPop(ImDrawList* list, const Pop& pop) {
  for (int i = pop.firstVertex; i < list->VtxBuffer.Size; ++i) {
    ImDrawVert& v = list->VtxBuffer[i];
    v.pos.x = pop.centre.x + (v.pos.x - pop.centre.x) * pop.scale;
    v.pos.y = pop.centre.y + (v.pos.y - pop.centre.y) * pop.scale;
    ImU32 a = static_cast<ImU32>(static_cast<float>((v.col >> IM_COL32_A_SHIFT) & 0xff) * pop.alpha);
    v.col = (v.col & ~IM_COL32_A_MASK) | (a << IM_COL32_A_SHIFT);
  }
}

// Guesses which widgets count as panels: at least 220 x 120, not covering the screen, with
// children, and not a control themselves.
bool IsPanel(const engine::WidgetView& w, const Box& b, ImVec2 screen) {
  float width = b.max.x - b.min.x, height = b.max.y - b.min.y;
  if (width < 220 || height < 120 || (width >= screen.x * 0.95f && height >= screen.y * 0.95f)) return false;
  return w.object->transform().ChildCount() > 0 && !w.object->GetComponent<engine::Selectable>();
}

void PaintSlider(ImDrawList* list, const Box& b, const engine::Slider& slider, float alpha) {
  float h = b.max.y - b.min.y;
  // The track takes the middle 30 % of the height: in a box 40 high it runs from 14 to 26, under a
  // knob of radius 16.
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
  const double now = ImGui::GetTime();
  const ImVec2 screen{screenSize.x, screenSize.y};
  std::vector<Pop> pops;
  engine::UiLayout layout(world, screenSize);
  layout.ForEachWidget([&](const engine::WidgetView& w) {
    // Leaving before PanelAge means a fully faded panel counts as absent, and can pop again when
    // it returns.
    if (!w.object || w.alpha <= 0.001f) return;
    // A widget no deeper than the open panel lies outside it, so that panel's vertices are
    // complete. This relies on the walk visiting a parent's subtree without interruption.
    while (!pops.empty() && w.depth <= pops.back().depth) {
      FinishPop(list, pops.back());
      pops.pop_back();
    }
    Box box = ToImGui(w.screenRect, screenSize.y);
    if (IsPanel(w, box, screen)) {
      // Called even after the animation has ended, since it also records that the panel is still
      // on screen.
      float t = std::min(1.0f, PanelAge(w.object, now) / kPopSeconds);
      if (t < 1) {
        // Eases out, fast then slow: at 0.08 s, t is 0.5 and ease 0.75, giving scale 0.975 and
        // alpha 0.75.
        float ease = 1 - (1 - t) * (1 - t);
        pops.push_back({w.depth, list->VtxBuffer.Size,
                        {(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2}, 0.9f + 0.1f * ease, ease});
      }
    }
    const auto* selectable = w.object->GetComponent<engine::Selectable>();
    bool usable = !selectable || (w.interactable && selectable->IsInteractable());
    float shade = 1;
    // Being unusable outranks pressed, and pressed outranks hovered.
    if (!usable)
      shade = 0.6f;
    else if (selectable && selectable == pressed)
      shade = 0.75f;
    else if (selectable && selectable == hovered)
      shade = 1.2f;
    const auto* image = w.object->GetComponent<engine::Image>();
    const auto* button = dynamic_cast<const engine::Button*>(selectable);
    if (button && usable) {
      // A button stands on a darker lip; pressed, it sinks onto it.
      float lip = std::max(2.0f, (box.max.y - box.min.y) * 0.07f);
      Color base = image ? image->color : Color{0.9f, 0.9f, 0.9f, 1};
      // Moving the box shifts this object's own image and text too; child widgets keep the place
      // the layout gave them.
      if (selectable == pressed) {
        box.min.y += lip;
        box.max.y += lip;
      } else if (!image || image->sprite.empty()) {
        list->AddRectFilled({box.min.x, box.min.y + lip}, {box.max.x, box.max.y + lip},
                            Packed(base, w.alpha, 0.6f), Rounding(box, screen));
      }
    }
    if (image && image->IsActiveAndEnabled()) PaintImage(list, box, *image, w.alpha, shade);
    if (button && !image)
      list->AddRectFilled(box.min, box.max, Packed({0.9f, 0.9f, 0.9f, 1}, w.alpha, shade), Rounding(box, screen));
    if (const auto* slider = dynamic_cast<const engine::Slider*>(selectable))
      PaintSlider(list, box, *slider, w.alpha);
    if (const auto* toggle = dynamic_cast<const engine::Toggle*>(selectable))
      PaintToggle(list, box, *toggle, w.alpha);
    const auto* text = w.object->GetComponent<engine::Text>();
    if (text && text->IsActiveAndEnabled() && !(text->text.empty() && text->icon.empty())) {
      float size = std::max(4.0f, text->fontSize * w.canvasScale);
      PaintText(list, FontFor(size), box, *text, size, w.alpha);
    }
  });
  // Panels at the end of the walk have no later widget to close them.
  for (auto it = pops.rbegin(); it != pops.rend(); ++it) FinishPop(list, *it);
  // Forget panels gone for a while, so a reopened one pops again.
  for (auto it = panelSeen_.begin(); it != panelSeen_.end();) {
    // Dropping both entries also keeps the maps from growing as panels come and go.
    if (now - it->second > 0.25) {
      panelShown_.erase(it->first);
      it = panelSeen_.erase(it);
    } else {
      ++it;
    }
  }
  // Drawn after the pops are finished, or the arrows would be scaled and faded along with a panel.
  PaintMarkerArrows(list, world, screenSize.y);
}

ImFont* UiPainter::FontFor(float size) const {
  ImFont* best = nullptr;
  // Needs the fonts in ascending size. With 16, 32 and 64, a size of 20 steps from 16 to 32 and
  // stops; a size of 100 ends on 64, the largest.
  for (ImFont* f : fonts_)
    if (f && (!best || best->FontSize < size)) best = f;
  return best ? best : ImGui::GetFont();
}

float UiPainter::PanelAge(const void* panel, double now) {
  auto seen = panelSeen_.find(panel);
  if (seen == panelSeen_.end() || now - seen->second > 0.25) panelShown_[panel] = now;
  panelSeen_[panel] = now;
  return static_cast<float>(now - panelShown_[panel]);
}

}  // namespace app
