// Tweens of plain values: To() moves anything that can be read and written
// (float, Vector2, Vector3, Color, Quaternion) from its current value to an end
// value; Value() runs a float between two numbers into a setter. The tween is
// running at once; chain settings on the returned handle.
#pragma once

#include <functional>
#include <memory>

#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace engine {

// Mixing and offsetting of tweened values; p may leave [0, 1] (elastic, back).
inline float TweenMix(float a, float b, float p) { return a + (b - a) * p; }
inline Vector2 TweenMix(Vector2 a, Vector2 b, float p) { return a + (b - a) * p; }
inline Vector3 TweenMix(Vector3 a, Vector3 b, float p) { return a + (b - a) * p; }
inline Color TweenMix(Color a, Color b, float p) {
  return {TweenMix(a.r, b.r, p), TweenMix(a.g, b.g, p), TweenMix(a.b, b.b, p), TweenMix(a.a, b.a, p)};
}
inline Quaternion TweenMix(Quaternion a, Quaternion b, float p) { return SlerpUnclamped(a, b, p); }
template <class T>
T TweenOffset(T value, T by) {
  return value + by;
}
inline Color TweenOffset(Color v, Color by) { return {v.r + by.r, v.g + by.g, v.b + by.b, v.a + by.a}; }
inline Quaternion TweenOffset(Quaternion v, Quaternion by) { return v * by; }

// A tween of `duration` seconds that calls `capture` once at its start and
// `apply` with the eased progress each frame.
TweenHandle MakeTween(float duration, Tween::Capture capture, Tween::Apply apply);

template <class T>
TweenHandle To(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  struct Span {
    T start{}, end{};
  };
  auto span = std::make_shared<Span>();
  return MakeTween(
      duration,
      [get, span, end](bool isFrom, bool isRelative) {
        const T current = get();
        const T target = isRelative ? TweenOffset(current, end) : end;
        span->start = isFrom ? target : current;
        span->end = isFrom ? current : target;
      },
      [set, span](float p) { set(TweenMix(span->start, span->end, p)); });
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> set);

}  // namespace engine
