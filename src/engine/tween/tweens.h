// Tweens: operations on every tween of the world at once, by id or by target
// object (the tween-package calls scene events make: restart the tweens called
// "PanelIn", kill what animates this object). An id or target that names no
// tween does nothing. Each returns how many tweens it reached.
#pragma once

#include <string_view>

namespace engine {

class Object;

class Tweens {
 public:
  static int PlayById(std::string_view id);
  static int PauseById(std::string_view id);
  static int RestartById(std::string_view id);
  static int PlayForwardById(std::string_view id);
  static int PlayBackwardsById(std::string_view id);
  static int CompleteById(std::string_view id);
  static int KillById(std::string_view id, bool complete = false);
  static int RewindById(std::string_view id);

  static int CompleteTarget(const Object& target);
  static int KillTarget(const Object& target, bool complete = false);
  static bool IsTweening(const Object& target);
  static bool IsTweening(std::string_view id);
  static int KillAll();
  // Live tweens in the world.
  static int Count();
};

}  // namespace engine
