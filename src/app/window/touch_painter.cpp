#include "app/window/touch_painter.h"

#include <imgui.h>

#include "app/runner/touch_controls.h"

namespace app {

namespace {

ImVec2 Flip(engine::Vector2 p, engine::Vector2 screen) { return {p.x, screen.y - p.y}; }

void RoundButton(ImDrawList* list, const TouchButtonSpot& spot, engine::Vector2 screen,
                 const char* label) {
  ImVec2 c = Flip(spot.centre, screen);
  list->AddCircleFilled(c, spot.radius, IM_COL32(255, 255, 255, 70), 40);
  list->AddCircle(c, spot.radius, IM_COL32(255, 255, 255, 160), 40, 3);
  ImVec2 size = ImGui::CalcTextSize(label);
  list->AddText({c.x - size.x / 2, c.y - size.y / 2}, IM_COL32(255, 255, 255, 230), label);
}

}  // namespace

void PaintTouchControls(const TouchControls& touch, engine::Vector2 screen, bool peeOffered) {
  ImDrawList* list = ImGui::GetForegroundDrawList();
  // The spray button shows whenever the scene offers it: it is the game's
  // only control there, with a mouse as much as with a finger.
  if (peeOffered) RoundButton(list, TouchControls::PeeSpot(screen), screen, "SPRAY (P)");
  if (!touch.Visible()) return;
  RoundButton(list, TouchControls::JumpSpot(screen), screen, "Jump");
  RoundButton(list, TouchControls::RunSpot(screen), screen, "Run");
  if (auto stick = touch.Joystick(screen)) {
    float r = TouchControls::JoystickRadius(screen);
    list->AddCircle(Flip(stick->first, screen), r, IM_COL32(255, 255, 255, 150), 48, 3);
    list->AddCircleFilled(Flip(stick->second, screen), r * 0.4f, IM_COL32(255, 255, 255, 120), 32);
  }
}

}  // namespace app
