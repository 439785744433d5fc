// Currency icons drawn with ImGui's draw lists: a gold coin for cash and a
// faceted green gem for gems, as Image sprites ("icon:cash", "icon:gems") or
// inline in a label where its text holds "{cash}" or "{gems}".
#pragma once

#include <imgui.h>

#include <string>

namespace engine {
class Image;
}

namespace app {

void PaintCashIcon(ImDrawList* list, ImVec2 centre, float radius, float alpha);
void PaintGemIcon(ImDrawList* list, ImVec2 centre, float radius, float alpha);
// True when it drew the image as an icon (the plain rectangle is then skipped).
bool PaintIconSprite(ImDrawList* list, ImVec2 min, ImVec2 max, const engine::Image& image, float alpha);
bool HasInlineIcon(const std::string& text);
// One line of text with its icons, `size` pixels tall, from `origin`; with
// `measure` set it only returns the width it would take.
float PaintInlineIcons(ImDrawList* list, ImFont* font, float size, ImVec2 origin, ImU32 colour,
                       float alpha, const std::string& text, bool measure = false);

}  // namespace app
