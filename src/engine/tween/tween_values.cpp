/*
 * Creates tweens and hands them to the current world's TweenRunner, which steps them from then on.
 */
#include "engine/tween/tween_values.h"

#include "engine/core/world.h"
#include "engine/tween/tween_runner.h"

namespace engine {

TweenHandle MakeTween(float duration, Tween::Capture capture, Tween::Apply apply) {
  auto tween = std::make_shared<Tween>(duration, std::move(capture), std::move(apply));
  return World::Get().System<TweenRunner>().Add(std::move(tween));
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> set) {
  // No capture is needed, since both ends are known up front.
  return MakeTween(duration, nullptr,
                   [=](float p) { set(TweenMix(from, to, p)); });
}

}  // namespace engine
