// Fading: the full-screen fader of a scene. DoFading fades from clear to
// opaque (FadeIn) or back (FadeOut), blocks input meanwhile and then fires
// OnFadeEnd; a new DoFading restarts cleanly. FadeCall blacks the screen out
// for a while with the plain DoFadeIn / DoFadeOut steps.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "game/core/instance.h"

namespace engine {
class WidgetGroup;
}

namespace game {

// The number is also the target opacity.
enum class FadingMode { FadeOut = 0, FadeIn = 1 };

class Fading : public engine::Component, public LookupInstance<Fading> {
 public:
  bool InitFromGameManager = false;
  engine::Ref<engine::WidgetGroup> Fader;
  bool FadeOutOnLoad = false;
  engine::SceneEvent<> OnFadeEnd;

  void Awake() override;
  void Start() override;

  void Init();
  void DoFading(FadingMode Mode, float Speed, float wait);
  void DoFadingDo() { DoFading(FadingMode::FadeOut, 1, 1); }
  void DoFadeIn(float speed);
  void DoFadeOut(float speed);

 private:
  engine::Routine FadeRoutine(FadingMode mode, float speed, float wait);
  engine::Routine FadeTo(float from, float to, float speed);
};

class FadeCall : public engine::Component {
 public:
  float Speed = 1;
  float wait = 1;

  void Fade(float t);

 private:
  engine::Routine Blackout(float t);
};

}  // namespace game
