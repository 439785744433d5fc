/*
 * A tween turns elapsed time into a position within a loop plus a count of completed loops, and
 * ApplyNow turns those two into eased progress for the apply callback. Step uses up the delay,
 * captures the start value on the first run and hands the remaining time to Advance. Finish ends
 * the last loop and, with autoKill, kills the tween. Starting can find the target gone and kill
 * the tween, so callers test `killed_` again after it.
 */
#include "engine/tween/tween.h"

#include <algorithm>

namespace engine {

Tween::Tween(float duration, Capture capture, Apply apply)
    : duration_(std::max(duration, 0.0f)), capture_(std::move(capture)), apply_(std::move(apply)) {}

// Resets the running countdown too, so a call during the wait begins it again.
void Tween::SetDelay(float seconds) { delay_ = delayLeft_ = std::max(seconds, 0.0f); }

// The anchor is shared with the object and outlives it, so TargetGone can detect destruction
// without touching the raw pointer.
void Tween::SetTarget(const Object* target) {
  target_ = target;
  hasTarget_ = target != nullptr;
  targetAnchor_ = target ? target->Anchor() : nullptr;
}

bool Tween::HasTarget(const Object* target) const { return hasTarget_ && target_ == target; }

// Captures and writes the value at once, even with a delay pending. onStart fires here too, so it
// must be set beforehand to be heard.
void Tween::MakeFrom() {
  if (started_) return;
  isFrom_ = true;
  EnsureStarted();
  ApplyNow();
}

bool Tween::TargetGone() {
  if (!hasTarget_ || (targetAnchor_ && targetAnchor_->object)) return false;
  // The object it animated is gone: drop the tween without running callbacks.
  killed_ = true;
  playing_ = false;
  return true;
}

void Tween::EnsureStarted() {
  if (started_ || TargetGone()) return;
  // Set before the callbacks, so one that calls back into the tween cannot capture a second start
  // value.
  started_ = true;
  if (capture_) capture_(isFrom_, isRelative);
  Fire(onStart);
}

void Tween::ApplyNow() {
  if (!started_ || TargetGone()) return;
  float t = duration_ > 0 ? position_ / duration_ : 1;
  int loopIndex = completedLoops_;
  // Finish leaves `completedLoops_` equal to `loops`, one past the last loop's index. A Yoyo tween
  // with 2 loops must end on index 1, where t = 1 - 1 = 0, back at its start value.
  if (complete_ && loops > 0) {
    loopIndex = loops - 1;
    t = 1;
  }
  if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1 - t;
  const float p = easeCurve.Empty() ? Evaluate(ease, t) : easeCurve.Evaluate(t);
  apply_(p);
}

void Tween::Play() {
  if (killed_ || complete_) return;
  if (!playing_) Fire(onPlay);
  playing_ = true;
}

void Tween::Pause() { playing_ = false; }

void Tween::PlayForward() {
  if (killed_) return;
  backwards_ = false;
  Play();
}

void Tween::PlayBackwards() {
  if (killed_) return;
  if (position_ <= 0 && completedLoops_ == 0 && !complete_) return;  // already at the start
  backwards_ = true;
  // A finished tween re-enters its last loop at the end: with 3 loops, `completedLoops_` becomes 2
  // and the position is the full duration.
  if (complete_) {
    complete_ = false;
    completedLoops_ = loops > 0 ? loops - 1 : 0;
    position_ = duration_;
  }
  if (!playing_) Fire(onPlay);
  playing_ = true;
}

// Stops the tween at its start value. It does not fire onRewind, which belongs to playing
// backwards to the start.
void Tween::Rewind(bool includeDelay) {
  if (killed_) return;
  position_ = 0;
  completedLoops_ = 0;
  backwards_ = complete_ = playing_ = false;
  if (includeDelay) delayLeft_ = delay_;
  ApplyNow();
}

void Tween::Restart(bool includeDelay) {
  if (killed_) return;
  // The start value must be captured before Rewind writes it, or a tween that has not run yet
  // would have nothing to return to.
  EnsureStarted();
  Rewind(includeDelay);
  if (killed_) return;
  playing_ = true;
  Fire(onPlay);
}

// State is settled before the callbacks run, so they see a complete tween.
void Tween::Finish() {
  complete_ = true;
  playing_ = false;
  position_ = duration_;
  if (loops > 0) completedLoops_ = loops;
  ApplyNow();
  Fire(onUpdate);
  Fire(onComplete);
  if (autoKill) Kill();
}

void Tween::Complete() {
  // An endless tween has no end to jump to, so the call is ignored.
  if (killed_ || complete_ || loops < 0) return;
  EnsureStarted();
  if (killed_) return;
  backwards_ = false;
  Finish();
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) Complete();
  // Complete may already have killed the tween through autoKill; without this test onKill would
  // fire twice.
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  for (const auto& child : children_) child->Kill();
  children_.clear();
  Fire(onKill);
}

float Tween::FullDuration() const { return duration_ * static_cast<float>(loops > 0 ? loops : 1); }

void Tween::RenderAt(float seconds) {
  if (killed_) return;
  EnsureStarted();
  const float full = FullDuration();
  seconds = std::clamp(seconds, 0.0f, full);
  complete_ = false;
  if (duration_ <= 0) {
    completedLoops_ = 0;
    position_ = 0;
    complete_ = true;
  } else {
    const int lastLoop = loops > 0 ? loops - 1 : 0;
    // The cap keeps the very end inside the last loop: duration 2, 3 loops and 6 seconds give loop
    // 2 at position 2, not the start of a fourth loop.
    completedLoops_ = std::min(static_cast<int>(seconds / duration_), lastLoop);
    position_ = seconds - static_cast<float>(completedLoops_) * duration_;
  }
  ApplyNow();
}

void Tween::Nest(std::shared_ptr<Tween> child) {
  if (!child || child.get() == this) return;
  // Step skips nested tweens even if someone plays them, so the owner alone drives their time.
  child->nested_ = true;
  child->playing_ = false;
  children_.push_back(std::move(child));
}

void Tween::Goto(float seconds, bool andPlay) {
  if (killed_) return;
  EnsureStarted();
  position_ = std::clamp(seconds, 0.0f, duration_);
  completedLoops_ = 0;
  complete_ = false;
  delayLeft_ = 0;
  ApplyNow();
  playing_ = andPlay;
}

void Tween::Step(float scaledDt, float unscaledDt) {
  if (killed_ || !playing_ || nested_) return;
  float dt = unscaledTime ? unscaledDt : scaledDt;
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // Time left over after the delay is not lost: 0.1 left and a step of 0.25 advance the tween by
    // 0.15.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  EnsureStarted();
  if (killed_) return;
  Advance(dt);
}

void Tween::Advance(float dt) {
  // A zero-length tween finishes even when endless, since subtracting a duration of 0 would keep
  // the loop below running for ever.
  const bool lastLoopCounts = loops > 0 || duration_ <= 0;
  const int loopCount = loops > 0 ? loops : 1;
  if (!backwards_) {
    position_ += dt;
    // One long step may cross several loops. With duration 1 and 3 loops, 0.9 plus 0.3 completes a
    // loop and leaves position 0.2.
    while (position_ >= duration_) {
      if (lastLoopCounts && completedLoops_ + 1 >= loopCount) {
        Finish();
        return;
      }
      position_ -= duration_;
      ++completedLoops_;
      Fire(onStepComplete);
    }
  } else {
    position_ -= dt;
    while (position_ < 0) {
      // Going back past the first loop's start stops the tween there and fires onRewind in place
      // of onUpdate.
      if (completedLoops_ == 0) {
        position_ = 0;
        playing_ = false;
        ApplyNow();
        Fire(onRewind);
        return;
      }
      --completedLoops_;
      position_ += duration_;
    }
  }
  ApplyNow();
  Fire(onUpdate);
}

// The lock ends on return, so the pointer lasts just as long as another owner keeps the tween.
Tween* TweenHandle::Get() const {
  auto t = tween_.lock();
  return t && !t->IsKilled() ? t.get() : nullptr;
}
bool TweenHandle::IsActive() const { return Get() != nullptr; }
bool TweenHandle::IsPlaying() const { return Get() && Get()->IsPlaying(); }
// Skips the killed test, because an autoKill tween is killed as soon as it completes.
bool TweenHandle::IsComplete() const {
  auto t = tween_.lock();
  return t && t->IsComplete();
}

TweenHandle& TweenHandle::SetEase(Ease ease) { return With([&](Tween& t) { t.ease = ease; }); }
TweenHandle& TweenHandle::SetEase(AnimationCurve curve) {
  return With([&](Tween& t) { t.easeCurve = std::move(curve); });
}
TweenHandle& TweenHandle::SetDelay(float s) { return With([&](Tween& t) { t.SetDelay(s); }); }
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  return With([&](Tween& t) {
    t.loops = loops == 0 ? 1 : loops;
    t.loopType = type;
  });
}
TweenHandle& TweenHandle::SetUnscaledTime(bool u) { return With([&](Tween& t) { t.unscaledTime = u; }); }
TweenHandle& TweenHandle::SetId(std::string id) { return With([&](Tween& t) { t.id = std::move(id); }); }
TweenHandle& TweenHandle::SetTarget(const Object* o) { return With([&](Tween& t) { t.SetTarget(o); }); }
TweenHandle& TweenHandle::SetAutoKill(bool k) { return With([&](Tween& t) { t.autoKill = k; }); }
TweenHandle& TweenHandle::SetRelative(bool r) { return With([&](Tween& t) { t.isRelative = r; }); }
// The capture reads `isRelative` immediately, so SetRelative has to come earlier in the chain.
TweenHandle& TweenHandle::From() { return With([](Tween& t) { t.MakeFrom(); }); }
TweenHandle& TweenHandle::OnStart(std::function<void()> f) {
  return With([&](Tween& t) { t.onStart = std::move(f); });
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> f) {
  return With([&](Tween& t) { t.onUpdate = std::move(f); });
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> f) {
  return With([&](Tween& t) { t.onComplete = std::move(f); });
}
TweenHandle& TweenHandle::OnRewind(std::function<void()> f) {
  return With([&](Tween& t) { t.onRewind = std::move(f); });
}
TweenHandle& TweenHandle::OnKill(std::function<void()> f) {
  return With([&](Tween& t) { t.onKill = std::move(f); });
}
TweenHandle& TweenHandle::Pause() { return With([](Tween& t) { t.Pause(); }); }

void TweenHandle::Play() { With([](Tween& t) { t.Play(); }); }
void TweenHandle::PlayForward() { With([](Tween& t) { t.PlayForward(); }); }
void TweenHandle::PlayBackwards() { With([](Tween& t) { t.PlayBackwards(); }); }
void TweenHandle::Restart(bool d) { With([&](Tween& t) { t.Restart(d); }); }
void TweenHandle::Rewind(bool d) { With([&](Tween& t) { t.Rewind(d); }); }
void TweenHandle::Complete() { With([](Tween& t) { t.Complete(); }); }
void TweenHandle::Kill(bool c) { With([&](Tween& t) { t.Kill(c); }); }

}  // namespace engine
