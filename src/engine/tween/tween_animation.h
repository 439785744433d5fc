// TweenAnimation: a tween set up in scene data on the object it animates (a
// panel sliding in, a dialogue box opening). The tween is made when the object
// first wakes and is kept after it completes, so scene events can play it
// again by id: RestartById("PanelIn") reaches every TweenAnimation on the same
// object whose id matches; the ...AllById forms reach every object.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

enum class TweenAnimationType {
  Move, LocalMove, Rotate, LocalRotate, Scale,
  Fade, Color, FillAmount, AnchorPos, Text,
};

class TweenAnimation : public Component {
 public:
  std::string id;
  TweenAnimationType animationType = TweenAnimationType::LocalMove;
  // The end value the type reads: a vector (positions, Euler angles, scale; x
  // and y for anchored positions), a float (fade, fill), a colour or a text.
  Vector3 endValueV3{0, 0, 0};
  float endValueFloat = 0;
  Color endValueColor{1, 1, 1, 1};
  std::string endValueString;
  float duration = 1;
  float delay = 0;
  Ease easeType = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool isRelative = false;
  bool isFrom = false;
  bool autoPlay = true;
  bool autoKill = false;
  bool ignoreTimeScale = false;

  SceneEvent<> onStart;
  SceneEvent<> onComplete;
  SceneEvent<> onRewind;

  void Awake() override;
  void OnDestroy() override;

  TweenHandle Handle() const { return tween_; }

  void Play() { tween_.Play(); }
  void Pause() { tween_.Pause(); }
  void Restart() { tween_.Restart(); }
  void Rewind() { tween_.Rewind(); }
  void Complete() { tween_.Complete(); }
  void Kill() { tween_.Kill(); }
  void PlayForward() { tween_.PlayForward(); }
  void PlayBackwards() { tween_.PlayBackwards(); }

  // On the TweenAnimations of this object with this id.
  void PlayById(std::string_view animationId);
  void RestartById(std::string_view animationId);
  void PlayForwardById(std::string_view animationId);
  void PlayBackwardsById(std::string_view animationId);
  void CompleteById(std::string_view animationId);
  void KillById(std::string_view animationId);
  void RewindById(std::string_view animationId);
  // Every tween animation of this object that is playing now; paused or
  // finished ones are left alone (their completion events do not fire).
  void CompletePlaying();
  // On the tweens of the whole world with this id.
  void RestartAllById(std::string_view animationId);
  void PlayAllById(std::string_view animationId);

 private:
  TweenHandle Create();
  template <class Fn>
  void OnSameObject(std::string_view animationId, Fn&& fn);

  TweenHandle tween_;
};

}  // namespace engine
