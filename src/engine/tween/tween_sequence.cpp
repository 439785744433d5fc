#include "engine/tween/tween_sequence.h"

#include <algorithm>
#include <vector>

#include "engine/tween/tween_values.h"

namespace engine {

struct TweenSequence::Parts {
  struct Part {
    float start;
    std::weak_ptr<Tween> tween;
    std::function<void()> callback;
    bool reached = false;  // rendered at least once since the sequence began
  };
  std::vector<Part> parts;
  float end = 0;        // where Append places the next part
  float lastStart = 0;  // where Join places it
  float lastTime = 0;
  float duration = 0;

  std::weak_ptr<Tween> self;

  void Render(float p) {
    const float now = p * duration;
    auto me = self.lock();
    const bool backwards = me && me->IsBackwards();
    if (!backwards && now < lastTime) lastTime = -1e-6f;  // a new loop began
    // Parts ahead first (latest first) so earlier parts decide shared values,
    // then the parts behind and under the play head in order.
    std::vector<Part*> order;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
      if (it->start > now) order.push_back(&*it);
    for (Part& part : parts)
      if (part.start <= now) order.push_back(&part);
    for (Part* part : order) {
      if (part->callback) {
        if (!backwards && lastTime < part->start && now >= part->start) part->callback();
        continue;
      }
      auto t = part->tween.lock();
      if (!t) continue;
      // A part not reached yet keeps its start value unread.
      if (now < part->start && !part->reached) continue;
      part->reached = true;
      t->RenderAt(now - part->start);
    }
    lastTime = now;
  }
};

TweenSequence::TweenSequence() : parts_(std::make_shared<Parts>()) {
  auto parts = parts_;
  handle_ = MakeTween(
      0, [parts](bool, bool) { parts->lastTime = -1e-6f; },
      [parts](float p) { parts->Render(p); });
  handle_.SetEase(Ease::Linear);
  parts_->self = handle_.Lock();
}

void TweenSequence::Grow(float end) {
  parts_->end = std::max(parts_->end, end);
  parts_->duration = std::max(parts_->duration, parts_->end);
  if (auto self = handle_.Lock()) self->SetDuration(parts_->duration);
}

void TweenSequence::Place(float at, TweenHandle tween) {
  auto t = tween.Lock();
  auto self = handle_.Lock();
  if (!t || !self || t == self) return;
  self->Nest(t);
  parts_->parts.push_back({at, t, nullptr});
  parts_->lastStart = at;
  Grow(at + t->FullDuration());
}

TweenSequence& TweenSequence::Append(TweenHandle tween) {
  Place(parts_->end, std::move(tween));
  return *this;
}

TweenSequence& TweenSequence::Join(TweenHandle tween) {
  Place(parts_->lastStart, std::move(tween));
  return *this;
}

TweenSequence& TweenSequence::Insert(float at, TweenHandle tween) {
  Place(std::max(at, 0.0f), std::move(tween));
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  Grow(parts_->end + std::max(seconds, 0.0f));
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
  parts_->parts.push_back({parts_->end, {}, std::move(callback)});
  return *this;
}

}  // namespace engine
