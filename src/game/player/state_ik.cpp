/*
 * Switches IK targets, weights, hand poses and a prop's lerp on or off together for an action
 * pose, and steers a look-at weight from the camera's angle. Within StateIK, the enable callbacks
 * (unless Manual is set) and Reset all go through SetIk. LookAtIKHandler runs per tick through
 * FrameDispatch and moves its weight gradually toward the chosen state.
 */
#include "game/player/state_ik.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/scalar.h"
#include "engine/ik/body_ik.h"
#include "engine/ik/hand_poser.h"
#include "engine/ik/look_at_ik.h"
#include "engine/physics/rigidbody.h"
#include "game/core/frame_dispatch.h"
#include "game/session/game_manager.h"
#include "game/scripting/transform_position_lerp.h"

namespace game {

using engine::EffectorId;

void StateIK::Awake() {
  DefaultPos = transform().Position();
  DefaultRot = transform().Rotation();
}

void StateIK::OnEnable() {
  if (!Manual) SetIk(true);
}

void StateIK::OnDisable() {
  if (!Manual) SetIk(false);
}

void StateIK::SetIk(bool status) {
  GameManager* gm = GameManager::Instance();
  // Only switching on records this pose as the current object; switching off leaves the record as
  // it is.
  if (status && gm) gm->currentobject = this;
  if (!m_lerp) m_lerp = GetComponent<TransformPositionLerp>();
  // A solver once found is kept, unless ReFetchPlayerIk asks for a new search on each call so that
  // a changed player body is picked up.
  if (IsPlayer && (!Body || ReFetchPlayerIk) && gm && gm->Player)
    Body = gm->Player->gameObject().GetComponentInChildren<engine::BodyIK>();
  if (m_lerp) m_lerp->StartLerp(status);
  const float weight = status ? 1.0f : 0.0f;
  // A pose without a solver (none found for the player) only moves its prop.
  if (Body) {
    const std::pair<EffectorId, const engine::Ref<engine::Transform>*> effectors[] = {
        {EffectorId::Body, &_Body},           {EffectorId::LeftShoulder, &LeftShoulder},
        {EffectorId::RightShoulder, &RightShoulder}, {EffectorId::LeftHand, &LeftHand},
        {EffectorId::RightHand, &RightHand},  {EffectorId::RightFoot, &RightFoot},
        {EffectorId::LeftFoot, &LeftFoot}};
    for (auto [id, target] : effectors) {
      // An unset target leaves its effector untouched, so a pose can pin just the hands.
      if (!*target) continue;
      engine::IKEffector& e = Body->Effector(id);
      // The target is assigned on release as well; letting go is done by the weights dropping to
      // 0.
      e.target = *target;
      if (EffectPostion) e.positionWeight = weight;
      if (EffectRotation) e.rotationWeight = weight;
    }
  }
  for (auto [poser, pose] : {std::pair{&RightHandPoser, &RightHandPoseTransfrom},
                             std::pair{&LeftHandPoser, &LeftHandPoseTransForm}}) {
    if (!*poser) continue;
    (*poser)->poseRoot = status ? *pose : engine::Ref<engine::Transform>();
    (*poser)->SetEnabled(status);
  }
}

void StateIK::Reset() {
  SetIk(false);
  transform().SetPositionAndRotation(DefaultPos, DefaultRot);
}

void LookAtIKHandler::Start() {
  LIK = GetComponent<engine::LookAtIK>();
  if (GameManager* gm = GameManager::Instance(); gm && gm->Player)
    m_RigidBody = gm->Player->GetComponent<engine::Rigidbody>();
}

void LookAtIKHandler::AddUpdate() {
  if (registered_) return;
  FrameDispatch::AddTick(engine::Callback<void()>(this, &LookAtIKHandler::TickUpdate));
  // Registration counts only if a dispatcher exists now; otherwise a later AddUpdate can try
  // again.
  registered_ = FrameDispatch::Current() != nullptr;
}

void LookAtIKHandler::RemoveUpdate() {
  if (!registered_) return;
  FrameDispatch::RemoveTick(engine::Callback<void()>(this, &LookAtIKHandler::TickUpdate));
  registered_ = false;
}

void LookAtIKHandler::TickUpdate() {
  if (!camera) return;
  engine::Vector3 toCamera = camera->transform().Position() - transform().Position();
  const engine::Vector3 d =
      engine::Magnitude(toCamera) <= 1e-5f ? engine::Vectors::zero : engine::Normalized(toCamera);
  const float a = engine::Angle(d, transform().Forward());
  // With viewAngle at 150 the threshold is 75 degrees off the forward axis: a camera at 90 turns
  // look on, one at 30 turns it off.
  look = a >= viewAngle / 2;
  if (m_RigidBody && engine::Magnitude(m_RigidBody->Velocity()) > 1) look = false;
  w = engine::MoveTowards(w, look ? 1.0f : 0.0f, engine::Time::DeltaTime() * 2);
  if (LIK) LIK->SetWeight(w);
}

}  // namespace game
