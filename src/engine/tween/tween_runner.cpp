/*
 * Keeps a list of tweens that may be marked killed while it is being walked but are erased
 * together at the end of AnimationStep, so indices stay valid when callbacks kill tweens.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/time.h"

namespace engine {

TweenHandle TweenRunner::Add(std::shared_ptr<Tween> tween) {
  tweens_.push_back(tween);
  return TweenHandle(tween);
}

void TweenRunner::AnimationStep(float dt) {
  if (tweens_.empty()) return;
  const float unscaled = Time::UnscaledDeltaTime();
  // Index loop: callbacks may append tweens while we walk.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // The copy keeps the tween alive and stays valid when a callback's Add makes the vector
    // reallocate.
    std::shared_ptr<Tween> t = tweens_[i];
    t->Step(dt, unscaled);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->IsKilled(); });
}

int TweenRunner::ForEach(const std::function<bool(const Tween&)>& match,
                         const std::function<void(Tween&)>& fn) {
  int matched = 0;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<Tween> t = tweens_[i];
    if (t->IsKilled() || !match(*t)) continue;
    ++matched;
    fn(*t);
  }
  return matched;
}

std::size_t TweenRunner::Count() const {
  std::size_t n = 0;
  for (const auto& t : tweens_) n += t->IsKilled() ? 0 : 1;
  return n;
}

}  // namespace engine
