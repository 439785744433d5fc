/*
 * Awake builds one tween from the component's fields, and the rest of the code controls it through
 * the stored handle. Create picks the shortcut for the animation type, and for the UI types also
 * the component on the object that can show it. The ById calls go through this object's
 * TweenAnimations, while the AllById calls go to Tweens, which finds tweens by the id Awake gave
 * them.
 */
#include "engine/tween/tween_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget_group.h"

namespace engine {

namespace {

Vector2 Xy(Vector3 v) { return {v.x, v.y}; }

}  // namespace

TweenHandle TweenAnimation::Create() {
  Transform& t = transform();
  GameObject& go = gameObject();
  switch (animationType) {
    case TweenAnimationType::Move: return TweenMove(t, endValueV3, duration);
    case TweenAnimationType::LocalMove: return TweenLocalMove(t, endValueV3, duration);
    case TweenAnimationType::Rotate: return TweenRotate(t, endValueV3, duration);
    case TweenAnimationType::LocalRotate: return TweenLocalRotate(t, endValueV3, duration);
    case TweenAnimationType::Scale: return TweenScale(t, endValueV3, duration);
    // The first match wins: an object with both a WidgetGroup and an Image fades the group.
    case TweenAnimationType::Fade:
      if (auto* g = go.GetComponent<WidgetGroup>()) return TweenFade(*g, endValueFloat, duration);
      if (auto* i = go.GetComponent<Image>()) return TweenFade(*i, endValueFloat, duration);
      if (auto* x = go.GetComponent<engine::Text>()) return TweenFade(*x, endValueFloat, duration);
      break;
    case TweenAnimationType::Color:
      if (auto* i = go.GetComponent<Image>()) return TweenColor(*i, endValueColor, duration);
      break;
    case TweenAnimationType::FillAmount:
      if (auto* i = go.GetComponent<Image>()) return TweenFillAmount(*i, endValueFloat, duration);
      break;
    case TweenAnimationType::AnchorPos:
      if (auto* r = go.GetComponent<UiRect>()) return TweenAnchorPos(*r, Xy(endValueV3), duration);
      break;
    case TweenAnimationType::Text:
      if (auto* x = go.GetComponent<engine::Text>()) return TweenText(*x, endValueString, duration);
      break;
  }
  // Reached when the needed component is absent. The empty handle makes Awake stop early and later
  // play calls do nothing.
  Log::Error("TweenAnimation '" + go.Name() + "' (id '" + id +
             "'): the object has nothing this animation type can animate");
  return {};
}

void TweenAnimation::Awake() {
  tween_ = Create();
  if (!tween_.IsActive()) return;
  // Setting these before the tween first runs, so From and Relative apply.
  tween_.SetId(id)
      .SetEase(easeType)
      .SetDelay(delay)
      .SetLoops(loops, loopType)
      .SetRelative(isRelative)
      .SetAutoKill(autoKill)
      .SetUnscaledTime(ignoreTimeScale)
      .OnStart([this] { onStart.Invoke(); })
      .OnComplete([this] { onComplete.Invoke(); })
      .OnRewind([this] { onRewind.Invoke(); });
  // From captures and applies straight away, so it follows SetRelative and OnStart; `onStart` is
  // therefore invoked during Awake.
  if (isFrom) tween_.From();
  // Pausing last means a From animation already shows its starting value while it waits to be
  // played.
  if (!autoPlay) tween_.Pause();
}

// The tween's callbacks hold `this`, so it must not go on running after the component is gone.
void TweenAnimation::OnDestroy() { tween_.Kill(); }

// Ids must match exactly, and several animations sharing one id all get the call, which lets one
// event move a group together.
template <class Fn>
void TweenAnimation::OnSameObject(std::string_view animationId, Fn&& fn) {
  for (TweenAnimation* a : gameObject().GetComponents<TweenAnimation>())
    if (a->id == animationId) fn(*a);
}

// Play has no effect on a completed tween; RestartById is the call that shows it again.
void TweenAnimation::PlayById(std::string_view i) { OnSameObject(i, [](TweenAnimation& a) { a.Play(); }); }
void TweenAnimation::RestartById(std::string_view i) {
  OnSameObject(i, [](TweenAnimation& a) { a.Restart(); });
}
void TweenAnimation::PlayForwardById(std::string_view i) {
  OnSameObject(i, [](TweenAnimation& a) { a.PlayForward(); });
}
// Also works on a completed animation, which runs back from its end, so one tween can serve for
// both opening and closing.
void TweenAnimation::PlayBackwardsById(std::string_view i) {
  OnSameObject(i, [](TweenAnimation& a) { a.PlayBackwards(); });
}
void TweenAnimation::CompleteById(std::string_view i) {
  OnSameObject(i, [](TweenAnimation& a) { a.Complete(); });
}
void TweenAnimation::KillById(std::string_view i) { OnSameObject(i, [](TweenAnimation& a) { a.Kill(); }); }
void TweenAnimation::RewindById(std::string_view i) {
  OnSameObject(i, [](TweenAnimation& a) { a.Rewind(); });
}

// An endless animation counts as playing but ignores Complete, so it carries on.
void TweenAnimation::CompletePlaying() {
  for (TweenAnimation* a : gameObject().GetComponents<TweenAnimation>())
    if (a->tween_.IsPlaying()) a->Complete();
}

// Reaches tweens by id without going through components, so this object need not have a matching
// animation itself.
void TweenAnimation::RestartAllById(std::string_view i) { Tweens::RestartById(i); }
void TweenAnimation::PlayAllById(std::string_view i) { Tweens::PlayById(i); }

}  // namespace engine
