/*
 * Carries one press from Down through Move to Up, which share active_, pressed_ and the rectangle
 * measured at Down. Without a taken press, Move and Up do nothing.
 */
#include "app/runner/ui_pointer.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_hit_test.h"
#include "engine/ui/ui_layout.h"

namespace app {

bool UiPointer::Down(engine::World& world, engine::Vector2 screenSize, engine::Vector2 point) {
  engine::UiHit hit = engine::UiHitTest(world, screenSize).At(point);
  if (!hit.object) return false;
  active_ = true;
  // A hit object without a selectable still takes the press; there is just nothing to click or
  // slide.
  pressed_ = hit.selectable;
  if (hit.selectable)
    rect_ = engine::UiLayout(world, screenSize).ScreenRect(hit.selectable->gameObject());
  Slide(point);
  return true;
}

void UiPointer::Move(engine::Vector2 point) {
  if (active_) Slide(point);
}

void UiPointer::Up(engine::World& world, engine::Vector2 screenSize, engine::Vector2 point) {
  if (!active_) return;
  active_ = false;
  engine::Selectable* pressed = pressed_.Get();
  // Cleared before the clicks, so whatever a click runs already finds the pointer idle.
  pressed_ = nullptr;
  if (!pressed || engine::UiHitTest(world, screenSize).At(point).selectable != pressed) return;
  if (auto* button = dynamic_cast<engine::Button*>(pressed)) button->Click();
  if (auto* toggle = dynamic_cast<engine::Toggle*>(pressed)) toggle->Click();
}

void UiPointer::Slide(engine::Vector2 point) {
  auto* slider = dynamic_cast<engine::Slider*>(pressed_.Get());
  float width = rect_.Size().x;
  if (!slider || !slider->IsInteractable() || width <= 0) return;
  // With the left edge at 100 and a width of 200, x = 150 gives 0.25.
  slider->SetNormalizedValue((point.x - rect_.min.x) / width);
}

}  // namespace app
