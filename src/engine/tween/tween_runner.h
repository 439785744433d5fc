// TweenRunner: owns and steps every tween of the world in the animation step
// (after Update and routines), each with its own clock. With no tweens it does
// no work. It also finds tweens by id or target for the by-id operations.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenRunner : public WorldSystem {
 public:
  TweenHandle Add(std::shared_ptr<Tween> tween);
  void AnimationStep(float dt) override;

  // Calls `fn` on every live tween `match` accepts; callbacks may add or kill
  // tweens meanwhile. Returns how many matched.
  int ForEach(const std::function<bool(const Tween&)>& match, const std::function<void(Tween&)>& fn);
  std::size_t Count() const;

 private:
  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
