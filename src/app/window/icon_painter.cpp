/*
 * Draws the coin and gem as layered vector shapes, so they scale to any size without a texture.
 * Each shape is built from a centre and a radius, with y growing downwards. The sprite path fits
 * one icon into a rectangle; the inline path walks a label, alternating pieces of text with icons.
 * Measuring uses that same walk without drawing, so the width matches what is painted.
 */
#include "app/window/icon_painter.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/currency_icons.h"
#include "engine/ui/image.h"

namespace app {

namespace {

ImU32 Rgba(float r, float g, float b, float alpha) {
  return ImGui::ColorConvertFloat4ToU32({r, g, b, std::clamp(alpha, 0.0f, 1.0f)});
}

}  // namespace

void PaintCashIcon(ImDrawList* list, ImVec2 c, float r, float alpha) {
  // The dark disc goes first and sits slightly lower, so a rim of it shows under the face: 1.2
  // pixels at radius 10.
  list->AddCircleFilled({c.x, c.y + r * 0.12f}, r, Rgba(0.62f, 0.4f, 0.05f, alpha), 24);
  list->AddCircleFilled(c, r, Rgba(0.98f, 0.76f, 0.15f, alpha), 24);
  list->AddCircle(c, r * 0.74f, Rgba(0.85f, 0.58f, 0.08f, alpha), 24, std::max(1.0f, r * 0.12f));
  // A bar across the face, struck into the gold, and a glint on the rim.
  list->AddRectFilled({c.x - r * 0.12f, c.y - r * 0.45f}, {c.x + r * 0.12f, c.y + r * 0.45f},
                      Rgba(0.8f, 0.52f, 0.05f, alpha), r * 0.06f);
  list->AddCircleFilled({c.x - r * 0.45f, c.y - r * 0.45f}, r * 0.16f, Rgba(1, 0.97f, 0.8f, alpha), 10);
}

// Later shapes cover earlier ones: body, crown, shaded left facet, then the outline and glint on
// top.
void PaintGemIcon(ImDrawList* list, ImVec2 c, float r, float alpha) {
  const ImVec2 top[] = {{c.x - r * 0.55f, c.y - r * 0.7f}, {c.x + r * 0.55f, c.y - r * 0.7f},
                        {c.x + r, c.y - r * 0.2f},         {c.x, c.y + r},
                        {c.x - r, c.y - r * 0.2f}};
  list->AddConvexPolyFilled(top, 5, Rgba(0.15f, 0.75f, 0.45f, alpha));
  // The crown's facets, lighter, over the pavilion.
  const ImVec2 crown[] = {{c.x - r * 0.55f, c.y - r * 0.7f}, {c.x + r * 0.55f, c.y - r * 0.7f},
                          {c.x + r * 0.4f, c.y - r * 0.2f}, {c.x - r * 0.4f, c.y - r * 0.2f}};
  list->AddConvexPolyFilled(crown, 4, Rgba(0.5f, 0.95f, 0.7f, alpha));
  const ImVec2 left[] = {{c.x - r, c.y - r * 0.2f}, {c.x - r * 0.4f, c.y - r * 0.2f}, {c.x, c.y + r}};
  list->AddConvexPolyFilled(left, 3, Rgba(0.08f, 0.55f, 0.32f, alpha));
  // The outline grows with the icon but stays at least one pixel wide, so small gems keep their
  // edge.
  list->AddPolyline(top, 5, Rgba(0.05f, 0.35f, 0.2f, alpha), ImDrawFlags_Closed, std::max(1.0f, r * 0.1f));
  list->AddCircleFilled({c.x - r * 0.25f, c.y - r * 0.5f}, r * 0.12f, Rgba(1, 1, 1, alpha * 0.9f), 8);
}

bool PaintIconSprite(ImDrawList* list, ImVec2 min, ImVec2 max, const engine::Image& image, float alpha) {
  bool cash = image.sprite == engine::kCashSprite, gem = image.sprite == engine::kGemSprite;
  if (!cash && !gem) return false;
  ImVec2 c{(min.x + max.x) / 2, (min.y + max.y) / 2};
  // Uses the shorter side and leaves a margin: a 40 by 20 box gives a radius of 9.
  float r = std::min(max.x - min.x, max.y - min.y) * 0.45f;
  (cash ? PaintCashIcon : PaintGemIcon)(list, c, r, alpha * image.color.a);
  return true;
}

bool HasInlineIcon(const std::string& text) {
  return text.find(engine::kCashIcon) != std::string::npos || text.find(engine::kGemIcon) != std::string::npos;
}

float PaintInlineIcons(ImDrawList* list, ImFont* font, float size, ImVec2 origin, ImU32 colour,
                       float alpha, const std::string& text, bool measure) {
  float x = origin.x;
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t cash = rest.find(engine::kCashIcon), gem = rest.find(engine::kGemIcon);
    // A missing marker is npos, the largest value, so min picks the earlier marker, or npos when
    // neither is left; substr then takes the whole rest.
    std::size_t next = std::min(cash, gem);
    std::string_view piece = rest.substr(0, next);
    if (!piece.empty()) {
      // The FLT_MAX limit and zero wrap width keep the text on one line.
      float w = font->CalcTextSizeA(size, FLT_MAX, 0, piece.data(), piece.data() + piece.size()).x;
      if (!measure) list->AddText(font, size, {x, origin.y}, colour, piece.data(), piece.data() + piece.size());
      x += w;
    }
    if (next == std::string_view::npos) break;
    // An icon a little taller than the letters, centred on them.
    if (!measure)
      (next == cash ? PaintCashIcon : PaintGemIcon)(list, {x + size * 0.45f, origin.y + size * 0.52f},
                                                    size * 0.42f, alpha);
    // At size 20 the icon spans 0.6 to 17.4 and the pen moves 19, leaving a small gap. Measuring
    // must advance by the same amount.
    x += size * 0.95f;
    rest = rest.substr(next + (next == cash ? engine::kCashIcon.size() : engine::kGemIcon.size()));
  }
  return x - origin.x;
}

}  // namespace app
