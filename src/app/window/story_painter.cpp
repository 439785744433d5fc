/*
 * Draws vector shapes with ImGui where a picture would otherwise be needed: a face or a map pin
 * for a UI image, picked by its sprite string, and arrows for off-screen markers. Sizes derive
 * from the box or the marker's radius, so the shapes scale with them. PaintStorySprite returns
 * false for a sprite it does not know, which leaves the drawing to the caller.
 */
#include "app/window/story_painter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/world.h"
#include "engine/markers/world_marker.h"
#include "engine/ui/image.h"

namespace app {

namespace {

ImU32 Rgba(float r, float g, float b, float a) {
  return ImGui::ColorConvertFloat4ToU32({r, g, b, std::clamp(a, 0.0f, 1.0f)});
}

// A friendly face filling the box: background, head, hat, eyes and a smile.
void PaintPortrait(ImDrawList* list, const StoryBox& b, float alpha) {
  const float w = b.maxX - b.minX, h = b.maxY - b.minY;
  const ImVec2 c{b.minX + w / 2, b.minY + h * 0.55f};
  // In a 100 x 100 box the head has radius 32 about y = 55, and the hat's top lands at 55 - 51.2 =
  // 3.8, just inside the box. Later shapes cover earlier ones, so the shirt goes in before the
  // head.
  const float r = std::min(w, h) * 0.32f;
  list->AddRectFilled({b.minX, b.minY}, {b.maxX, b.maxY}, Rgba(0.55f, 0.78f, 0.95f, alpha), 8);
  list->AddRectFilled({c.x - r * 0.9f, c.y + r * 0.7f}, {c.x + r * 0.9f, b.maxY},
                      Rgba(0.2f, 0.45f, 0.8f, alpha), 6);  // shirt
  list->AddCircleFilled(c, r, Rgba(0.96f, 0.8f, 0.65f, alpha), 32);
  list->AddRectFilled({c.x - r * 1.2f, c.y - r * 1.05f}, {c.x + r * 1.2f, c.y - r * 0.8f},
                      Rgba(0.9f, 0.75f, 0.3f, alpha), 3);  // hat brim
  list->AddRectFilled({c.x - r * 0.7f, c.y - r * 1.6f}, {c.x + r * 0.7f, c.y - r * 0.9f},
                      Rgba(0.9f, 0.75f, 0.3f, alpha), 4);
  const ImU32 dark = Rgba(0.15f, 0.1f, 0.1f, alpha);
  list->AddCircleFilled({c.x - r * 0.35f, c.y - r * 0.1f}, r * 0.11f, dark, 12);
  list->AddCircleFilled({c.x + r * 0.35f, c.y - r * 0.1f}, r * 0.11f, dark, 12);
  // With y downward, angles from 0 to pi run along the lower half of the circle, which makes this
  // a smile.
  list->PathArcTo({c.x, c.y + r * 0.15f}, r * 0.45f, 0.2f, std::numbers::pi_v<float> - 0.2f, 16);
  list->PathStroke(dark, 0, std::max(2.0f, r * 0.08f));
}

// A round pin with a white ring, in the marker's colour.
void PaintPin(ImDrawList* list, const StoryBox& b, const engine::Image& image, float alpha) {
  const float w = b.maxX - b.minX, h = b.maxY - b.minY;
  const ImVec2 c{b.minX + w / 2, b.minY + h * 0.42f};
  const float r = std::min(w, h) * 0.38f;
  const ImU32 fill = Rgba(image.color.r, image.color.g, image.color.b, image.color.a * alpha);
  list->AddTriangleFilled({c.x - r * 0.6f, c.y + r * 0.6f}, {c.x + r * 0.6f, c.y + r * 0.6f},
                          {c.x, b.maxY}, fill);
  list->AddCircleFilled(c, r, fill, 32);
  list->AddCircle(c, r, Rgba(1, 1, 1, alpha), 32, std::max(2.0f, r * 0.12f));
  list->AddCircleFilled(c, r * 0.35f, Rgba(1, 1, 1, alpha), 16);
}

}  // namespace

bool PaintStorySprite(ImDrawList* list, const StoryBox& box, const engine::Image& image, float alpha) {
  // Matches the prefix; the name after it is not read, so portraits share one face.
  if (image.sprite.rfind("portrait:", 0) == 0) {
    PaintPortrait(list, box, alpha);
    return true;
  }
  if (image.sprite == "marker") {
    PaintPin(list, box, image, alpha);
    return true;
  }
  return false;
}

void PaintMarkerArrows(ImDrawList* list, engine::World& world, float screenHeight) {
  for (const engine::OnScreenMarker* m : world.FindObjectsOfType<engine::OnScreenMarker>()) {
    if (!m->offScreen || !m->IsActiveAndEnabled()) continue;
    // The angle is in degrees clockwise from screen up: 90 gives dir (1, 0), to the right.
    const float a = m->arrowAngle * std::numbers::pi_v<float> / 180;
    // Screen up is -y in ImGui's frame.
    const ImVec2 dir{std::sin(a), -std::cos(a)}, side{-dir.y, dir.x};
    const ImVec2 c{m->screenPosition.x, screenHeight - m->screenPosition.y};
    const float r = m->screenRadius;
    // For a radius of 20 the tip lies 29 out and the base 19, just inside the rim, so arrow and
    // marker touch.
    const ImVec2 tip{c.x + dir.x * r * 1.45f, c.y + dir.y * r * 1.45f};
    const ImVec2 base{c.x + dir.x * r * 0.95f, c.y + dir.y * r * 0.95f};
    const float half = r * 0.45f;
    list->AddTriangleFilled(tip, {base.x + side.x * half, base.y + side.y * half},
                            {base.x - side.x * half, base.y - side.y * half}, Rgba(1, 1, 1, 0.95f));
  }
}

}  // namespace app
