/*
 * Turns bulk operations into a filter and an action passed to ForEach on the current world's
 * TweenRunner. ById and ByTarget supply the filter for most of the public methods, which supply
 * the action. ForEach skips killed tweens and finishes before it returns, so the lambdas may hold
 * views of and references to the caller's arguments.
 */
#include "engine/tween/tweens.h"

#include "engine/core/world.h"
#include "engine/tween/tween_runner.h"

namespace engine {

namespace {

TweenRunner& Runner() { return World::Get().System<TweenRunner>(); }

int ById(std::string_view id, const std::function<void(Tween&)>& fn) {
  return Runner().ForEach([id](const Tween& t) { return t.id == id; }, fn);
}

int ByTarget(const Object& target, const std::function<void(Tween&)>& fn) {
  return Runner().ForEach([&target](const Tween& t) { return t.HasTarget(&target); }, fn);
}

}  // namespace

int Tweens::PlayById(std::string_view id) { return ById(id, [](Tween& t) { t.Play(); }); }
int Tweens::PauseById(std::string_view id) { return ById(id, [](Tween& t) { t.Pause(); }); }
int Tweens::RestartById(std::string_view id) { return ById(id, [](Tween& t) { t.Restart(); }); }
int Tweens::PlayForwardById(std::string_view id) {
  return ById(id, [](Tween& t) { t.PlayForward(); });
}
int Tweens::PlayBackwardsById(std::string_view id) {
  return ById(id, [](Tween& t) { t.PlayBackwards(); });
}
int Tweens::CompleteById(std::string_view id) { return ById(id, [](Tween& t) { t.Complete(); }); }
int Tweens::KillById(std::string_view id, bool complete) {
  return ById(id, [complete](Tween& t) { t.Kill(complete); });
}
int Tweens::RewindById(std::string_view id) { return ById(id, [](Tween& t) { t.Rewind(); }); }

int Tweens::CompleteTarget(const Object& target) {
  return ByTarget(target, [](Tween& t) { t.Complete(); });
}
int Tweens::KillTarget(const Object& target, bool complete) {
  return ByTarget(target, [complete](Tween& t) { t.Kill(complete); });
}
bool Tweens::IsTweening(const Object& target) {
  // The empty action makes ForEach a plain counter. A tween must also report IsPlaying to match
  // here, whereas Count includes every tween not killed.
  return Runner().ForEach([&target](const Tween& t) { return t.HasTarget(&target) && t.IsPlaying(); },
                          [](Tween&) {}) > 0;
}
bool Tweens::IsTweening(std::string_view id) {
  return Runner().ForEach([id](const Tween& t) { return t.id == id && t.IsPlaying(); },
                          [](Tween&) {}) > 0;
}
int Tweens::KillAll() {
  // Tweens that a callback adds during the walk join the end of the same list, so they are reached
  // and killed too.
  return Runner().ForEach([](const Tween&) { return true; }, [](Tween& t) { t.Kill(); });
}
int Tweens::Count() { return static_cast<int>(Runner().Count()); }

}  // namespace engine
