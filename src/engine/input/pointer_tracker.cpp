/*
 * Replays queued reports once per frame as calls on the handlers of the pressed object. A press
 * fixes the target through the hit test, and later drags and the release go to it without a new
 * test; only the click tests again. Down and Up reports that don't fit the held state are ignored.
 */
#include "engine/input/pointer_tracker.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

template <class Fn>
void PointerTracker::Send(GameObject* target, Fn&& call) {
  if (!target || !target->ActiveInHierarchy()) return;
  // Collect first: a handler may add or remove components.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : target->Components())
    if (dynamic_cast<IPointerHandler*>(c.get())) receivers.emplace_back(c.get());
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.Get();
    if (c && c->IsActiveAndEnabled()) call(*dynamic_cast<IPointerHandler*>(c));
  }
}

GameObject* PointerTracker::HitAt(Vector2 position) const {
  return hitTest_ ? hitTest_(position) : nullptr;
}

void PointerTracker::BeginFrame() {
  bool pressedEarlier = held_;
  std::vector<Report> reports;
  // Swapped out first, so a report queued by a handler waits for the next frame instead of
  // changing the list being walked.
  reports.swap(queue_);
  for (const Report& r : reports) {
    switch (r.kind) {
      case Kind::Down: HandleDown(r.position); break;
      case Kind::Move: position_ = r.position; break;
      case Kind::Up: HandleUp(r.position); break;
    }
  }
  if (!held_ || !pressedEarlier || pressedThisFrame_) return;
  // Moves of one batch fold into a single drag: going from x 100 through 110 to 130 gives a delta
  // of 30.
  PointerEventData data{position_, position_ - lastDragPosition_, pressPosition_};
  lastDragPosition_ = position_;
  Send(pressed_.Get(), [&](IPointerHandler& h) { h.OnDrag(data); });
}

void PointerTracker::HandleDown(Vector2 position) {
  if (held_) return;
  held_ = true;
  pressedThisFrame_ = true;
  position_ = pressPosition_ = lastDragPosition_ = position;
  pressed_ = HitAt(position);
  PointerEventData data{position, {0, 0}, position};
  Send(pressed_.Get(), [&](IPointerHandler& h) { h.OnPointerDown(data); });
}

void PointerTracker::HandleUp(Vector2 position) {
  if (!held_) return;
  held_ = false;
  releasedThisFrame_ = true;
  PointerEventData data{position, position - lastDragPosition_, pressPosition_};
  position_ = position;
  GameObject* target = pressed_.Get();
  // Cleared before the calls, so Pressed() is already null inside OnPointerUp and OnPointerClick.
  pressed_ = nullptr;
  if (!target) return;
  Send(target, [&](IPointerHandler& h) { h.OnPointerUp(data); });
  if (HitAt(position) == target) Send(target, [&](IPointerHandler& h) { h.OnPointerClick(data); });
}

}  // namespace engine
