// Tween: one value changing over time: a duration, an ease, a delay, loops,
// callbacks, an id and a target object, scaled or unscaled time. The tween
// runner (tween_runner.h) owns every tween; code holds a TweenHandle, which is
// safe to use after the tween has been killed (every call then does nothing).
// The start value is read when the tween first runs, and Restart returns to it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  // `capture(isFrom, isRelative)` reads the start value; `apply(p)` writes the
  // value at eased progress p.
  using Capture = std::function<void(bool isFrom, bool isRelative)>;
  using Apply = std::function<void(float)>;

  Tween(float duration, Capture capture, Apply apply);

  std::string id;
  Ease ease = Ease::OutQuad;
  // Used instead of `ease` when it has keys.
  AnimationCurve easeCurve;
  int loops = 1;  // -1 repeats for ever
  LoopType loopType = LoopType::Restart;
  bool unscaledTime = false;
  bool autoKill = true;
  bool isRelative = false;
  std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onRewind, onKill;

  void SetDelay(float seconds);
  void SetTarget(const Object* target);
  bool HasTarget(const Object* target) const;
  // Tweens from the given value to the current one: jumps there at once.
  void MakeFrom();

  void Play();
  void Pause();
  void PlayForward();
  void PlayBackwards();
  void Restart(bool includeDelay = true);
  void Rewind(bool includeDelay = true);
  void Complete();
  void Kill(bool complete = false);
  // Jumps to `seconds` into the first loop.
  void Goto(float seconds, bool andPlay = false);

  bool IsKilled() const { return killed_; }
  bool IsPlaying() const { return playing_ && !killed_; }
  bool IsComplete() const { return complete_; }
  bool IsBackwards() const { return backwards_; }
  float Duration() const { return duration_; }
  float Position() const { return position_; }
  int CompletedLoops() const { return completedLoops_; }

  // One frame; the runner calls it with both clocks.
  void Step(float scaledDt, float unscaledDt);

  // Sequences: the whole length with loops (one loop when endless), showing
  // the value at `seconds` into it without callbacks, and ownership of the
  // tweens a sequence drives (they are killed with it and not stepped alone).
  float FullDuration() const;
  void RenderAt(float seconds);
  void SetDuration(float seconds) { duration_ = seconds < 0 ? 0 : seconds; }
  void Nest(std::shared_ptr<Tween> child);
  bool IsNested() const { return nested_; }

 private:
  void EnsureStarted();
  bool TargetGone();
  void ApplyNow();
  void Advance(float dt);
  void Finish();
  static void Fire(const std::function<void()>& callback) {
    if (callback) callback();
  }

  float duration_;
  Capture capture_;
  Apply apply_;
  float delay_ = 0;
  float delayLeft_ = 0;
  float position_ = 0;
  int completedLoops_ = 0;
  bool started_ = false;
  bool isFrom_ = false;
  bool playing_ = true;
  bool backwards_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool hasTarget_ = false;
  bool nested_ = false;
  std::vector<std::shared_ptr<Tween>> children_;
  const Object* target_ = nullptr;
  std::shared_ptr<ObjectAnchor> targetAnchor_;
};

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  // The tween, or null once it has been killed and dropped.
  Tween* Get() const;
  bool IsActive() const;
  std::shared_ptr<Tween> Lock() const { return tween_.lock(); }
  bool IsPlaying() const;
  bool IsComplete() const;

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetEase(AnimationCurve curve);
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& SetUnscaledTime(bool unscaled = true);
  TweenHandle& SetId(std::string id);
  TweenHandle& SetTarget(const Object* target);
  TweenHandle& SetAutoKill(bool autoKill);
  TweenHandle& SetRelative(bool relative = true);
  TweenHandle& From();
  TweenHandle& OnStart(std::function<void()> f);
  TweenHandle& OnUpdate(std::function<void()> f);
  TweenHandle& OnComplete(std::function<void()> f);
  TweenHandle& OnRewind(std::function<void()> f);
  TweenHandle& OnKill(std::function<void()> f);
  TweenHandle& Pause();

  void Play();
  void PlayForward();
  void PlayBackwards();
  void Restart(bool includeDelay = true);
  void Rewind(bool includeDelay = true);
  void Complete();
  void Kill(bool complete = false);

 private:
  template <class Fn>
  TweenHandle& With(Fn&& fn) {
    if (Tween* t = Get()) fn(*t);
    return *this;
  }
  std::weak_ptr<Tween> tween_;
};

}  // namespace engine
