// TweenSequence: tweens, pauses and callbacks laid end to end (Append), side by
// side (Join) or at a time (Insert), played as one tween: it has its own
// loops, direction, id and callbacks, and killing it kills its parts. Each
// part reads its start value when the sequence first reaches it, so "out and
// back" works: Append(move to p + d), Append(move to p).
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace engine {

class TweenSequence {
 public:
  TweenSequence();

  TweenSequence& Append(TweenHandle tween);
  TweenSequence& Join(TweenHandle tween);
  TweenSequence& Insert(float at, TweenHandle tween);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> callback);

  // The sequence as a tween, for settings, callbacks and control.
  TweenHandle Handle() const { return handle_; }

 private:
  struct Parts;
  void Place(float at, TweenHandle tween);
  void Grow(float end);

  std::shared_ptr<Parts> parts_;
  TweenHandle handle_;
};

}  // namespace engine
