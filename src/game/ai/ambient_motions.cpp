/*
 * The first component turns its body every frame, the second fires once per enabling, and the
 * third runs a chain of routines: each Round starts a delayed Play for every idle animator and
 * then schedules the next Round. IsBusy, parallel to Animators, is shared by all the rounds.
 */
#include "game/ai/ambient_motions.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/player/player_control.h"

namespace game {

void LookAtPlayer::Update() {
  if (!Player) Player = PlayerObject();
  if (!Player) return;  // waited for, not assumed
  transform().LookAt(Player->transform().Position());
  // Keeps only the yaw and turns it by half a circle: a yaw of 30 becomes 210, with pitch and roll
  // at 0.
  if (!AffectVerticalRotation) transform().SetEulerAngles({0, transform().EulerAngles().y + 180, 0});
}

void RandomAnimation::OnEnable() {
  if (auto* animator = GetComponent<engine::Animator>())
    animator->CrossFade(std::to_string(engine::Random::Range(0, 8)), 0.1f);
}

void PlayRandomAnimation::OnEnable() {
  // Sized before the first round, because Round and Play index both lists by the same number.
  IsBusy.assign(Animators.size(), false);
  StartRoutine(Round(0));
}

// Each round schedules a successor, so this adds a second chain beside the one from OnEnable
// rather than replacing it.
void PlayRandomAnimation::PlayRandom() { StartRoutine(Round(0)); }

engine::Routine PlayRandomAnimation::Round(float delay) {
  co_await engine::WaitForSecondsRealtime(delay);
  for (std::size_t i = 0; i < Animators.size() && i < IsBusy.size(); ++i)
    if (!IsBusy[i]) StartRoutine(Play(i, static_cast<float>(engine::Random::Range(0, 3))));
  StartRoutine(Round(static_cast<float>(engine::Random::Range(3, 6))));
}

engine::Routine PlayRandomAnimation::Play(std::size_t animator, float delay) {
  // Marked before the wait, so an overlapping round does not choose this animator again; the mark
  // lasts until the cross-fade has been requested.
  IsBusy[animator] = true;
  co_await engine::WaitForSecondsRealtime(delay);
  if (!Animations.empty() && Animators[animator]) {
    int pick = engine::Random::Range(0, static_cast<int>(Animations.size()));
    engine::Log::Info("Playing anim " + std::to_string(pick));
    Animators[animator]->CrossFade(Animations[static_cast<std::size_t>(pick)], 0.2f);
  }
  IsBusy[animator] = false;
}

bool PlayRandomAnimation::ValidateSceneData(engine::Scene& scene) const {
  const std::string who = "PlayRandomAnimation '" + gameObject().Name() + "' ";
  bool sound = true;
  if (Animations.empty()) {
    scene.ReportDataError(who + "has no Animations");
    sound = false;
  }
  if (Animators.empty()) {
    scene.ReportDataError(who + "has no Animators");
    sound = false;
  }
  return sound;
}

}  // namespace game
