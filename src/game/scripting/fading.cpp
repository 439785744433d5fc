/*
 * Animates the opacity of one widget group in coroutines. DoFading runs the full sequence of
 * block, wait, fade and end event, while DoFadeIn and DoFadeOut use FadeTo, which only shows the
 * group and moves its alpha. FadeCall combines those two around a wait.
 */
#include "game/scripting/fading.h"

#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/ui/widget_group.h"
#include "game/core/frame_dispatch.h"

namespace game {

void Fading::Awake() {
  ClaimInstance(this);
  if (InitFromGameManager) FrameDispatch::AddInit(engine::Callback<void()>(this, &Fading::Init));
}

void Fading::Start() {
  if (!InitFromGameManager) Init();
}

void Fading::Init() {
  if (FadeOutOnLoad) DoFading(FadingMode::FadeOut, 1, 1);
}

// The fader's routines are owned by this component, so stopping them all
// stops every fade of this screen.
void Fading::DoFading(FadingMode Mode, float Speed, float wait) {
  if (!Fader) return;
  StopAllRoutines();
  StartRoutine(FadeRoutine(Mode, Speed, wait));
}

engine::Routine Fading::FadeRoutine(FadingMode mode, float speed, float wait) {
  const float target = static_cast<float>(mode);
  Fader->blocksRaycasts = true;
  // Starts from the opposite opacity: FadeIn has target 1 and begins at 0, FadeOut begins at 1.
  // This is already visible during the wait.
  Fader->alpha = 1 - target;
  Fader->gameObject().SetActive(true);
  co_await engine::WaitForSeconds{wait};
  while (Fader && !engine::Approximately(Fader->alpha, target)) {
    // Speed is opacity per second, so a full fade at speed 2 takes half a second after the wait.
    Fader->alpha = engine::MoveTowards(Fader->alpha, target, engine::Time::DeltaTime() * speed);
    co_await engine::NextFrame{};
  }
  if (!Fader) co_return;
  Fader->alpha = target;
  Fader->blocksRaycasts = false;
  OnFadeEnd.Invoke();
}

void Fading::DoFadeIn(float speed) {
  if (Fader) StartRoutine(FadeTo(0, 1, speed));
}

void Fading::DoFadeOut(float speed) {
  if (Fader) StartRoutine(FadeTo(1, 0, speed));
}

engine::Routine Fading::FadeTo(float from, float to, float speed) {
  Fader->alpha = from;
  Fader->gameObject().SetActive(true);
  while (Fader && !engine::Approximately(Fader->alpha, to)) {
    Fader->alpha = engine::MoveTowards(Fader->alpha, to, engine::Time::DeltaTime() * speed);
    co_await engine::NextFrame{};
  }
}

void FadeCall::Fade(float t) { StartRoutine(Blackout(t)); }

engine::Routine FadeCall::Blackout(float t) {
  Fading* fading = Fading::Instance();
  if (!fading) co_return;
  fading->DoFadeIn(Speed);
  // The time counts from the start of the fade in: with Speed 1 and t 3 the screen stays fully
  // black for about two seconds.
  co_await engine::WaitForSeconds{t};
  // Looked up again because the fader may have gone during the wait.
  if (Fading* still = Fading::Instance()) still->DoFadeOut(Speed);
}

}  // namespace game
