/*
 * Starts an action on a character and, if a teleport position is set, registers a per-frame tick
 * that moves the character there. SetAction resets the timer and PositionSet, so a restart gets
 * the full placement time again; the tick unregisters itself when that time is up or a reference
 * is gone.
 */
#include "game/scripting/action_trigger.h"

#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "game/core/frame_dispatch.h"
#include "game/scripting/humanoid_behavior.h"
#include "game/player/player_control.h"
#include "game/player/state_ik.h"

namespace game {

void ActionTrigger::SetAction() {
  timer = 0;
  PositionSet = false;
  if (IsPlayer && !Behavior) {
    if (engine::GameObject* player = PlayerObject())
      Behavior = player->GetComponent<HumanoidBehavior>();
  }
  // Without a character nothing starts: no IK, no tick and no OnActionStart.
  if (!Behavior) return;
  Behavior->SetAction(ActionToPerform, this);
  if (AnimationEvents) Behavior->SetAnimationTriggers(AnimationEvents.Get());
  if (Ik) Ik->SetIk(true);
  if (TeleportPosition) AddUpdate();
  OnActionStart.Invoke();
}

void ActionTrigger::StopAction() {
  if (Behavior) Behavior->StopAction();
  if (Ik) Ik->SetIk(false);
  OnActionStop.Invoke();
}

// A restarted action keeps its one entry: a second one would outlive the
// placement and be called for nothing every frame.
void ActionTrigger::AddUpdate() {
  if (registered_) return;
  FrameDispatch::AddTick(engine::Callback<void()>(this, &ActionTrigger::TickUpdate));
  // Stays false when there is no dispatcher, so a later call can try again.
  registered_ = FrameDispatch::Current() != nullptr;
}

void ActionTrigger::RemoveUpdate() {
  if (!registered_) return;
  FrameDispatch::RemoveTick(engine::Callback<void()>(this, &ActionTrigger::TickUpdate));
  registered_ = false;
}

void ActionTrigger::TickUpdate() {
  if (PositionSet) return;
  if (!Behavior || !TeleportPosition) {
    RemoveUpdate();
    return;
  }
  if (Place(Behavior->transform(), *TeleportPosition)) {
    PositionSet = true;
    RemoveUpdate();
  }
}

// One frame of placement; true once the placement time has run out.
bool ActionTrigger::Place(engine::Transform& actor, const engine::Transform& target) {
  const float dt = engine::Time::DeltaTime();
  if (!Lerp) {
    // The pose is written again on each frame until PositionSetTimer runs out, which holds the
    // character against other movement.
    actor.SetPositionAndRotation(target.Position(), target.Rotation());
    timer += dt;
    return timer >= PositionSetTimer;
  }
  // A share of the remaining distance, so the glide slows as it nears: speed 2 at 0.02 s per frame
  // covers 4% of what is left. Time, not arrival, ends it.
  const float t = dt * LerpSpeed;
  actor.SetPosition(engine::Lerp(actor.Position(), target.Position(), engine::Clamp01(t)));
  actor.SetRotation(engine::Slerp(actor.Rotation(), target.Rotation(), t));
  timer += dt;
  return timer >= PositionLerpTimer;
}

}  // namespace game
