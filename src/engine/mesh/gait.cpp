/*
 * Turns a target speed into a smoothed pace each frame, advances the stride phase by it, and
 * writes the local transforms of the parts registered through AddPart. Start has to record
 * position and heading first, because TargetSpeed measures against the previous frame and then
 * overwrites both. Two clocks drive the motion: phase_ follows the distance walked, while clock_
 * follows time and feeds breathing and idle sway.
 */
#include "engine/mesh/gait.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.2831853f;

float Heading(const Transform& t) {
  Vector3 f = t.Forward();
  return std::atan2(f.x, f.z);
}

// The nearest animator above that is told how fast its character walks.
Animator* AnimatorAbove(GameObject& go) {
  for (Transform* t = &go.transform(); t; t = t->Parent())
    if (auto* a = t->gameObject().GetComponent<Animator>(); a && a->HasParameter("Walk")) return a;
  return nullptr;
}

}  // namespace

void Gait::AddPart(GameObject& part, const ModelPart& shape) {
  // The pivot must be relative to the part's parent, since Update writes it back as a local
  // position.
  parts_.push_back({&part, shape.motion, shape.phase, shape.swingDegrees, shape.pivot});
}

void Gait::Start() {
  animator_ = AnimatorAbove(gameObject());
  lastPosition_ = transform().Position();
  lastHeading_ = Heading(transform());
  // Copies of one animal standing side by side should not breathe in step.
  clock_ = static_cast<float>(InstanceId() % 97) * 0.37f;
}

float Gait::TargetSpeed(float dt) {
  Vector3 position = transform().Position();
  Vector3 moved = position - lastPosition_;
  moved.y = 0;
  lastPosition_ = position;
  float heading = Heading(transform());
  // The remainder takes the short way round: from 3.1 to -3.1 radians counts as about 0.08, not
  // -6.2.
  float turned = std::remainder(heading - lastHeading_, kTwoPi);
  lastHeading_ = heading;
  float measuredTurn = std::abs(turned) / dt;
  Animator* animator = animator_.Get();
  if (animator && animator->HasParameter("Walk")) {
    float walk = std::abs(animator->GetFloat("Walk"));
    turn_ = animator->HasParameter("Turn") ? std::abs(animator->GetFloat("Turn")) : measuredTurn;
    // A Walk value of 0.5 means walkSpeed, and 1 means twice that.
    return walk * walkSpeed * 2;
  }
  turn_ = measuredTurn;
  return glm::length(moved) / dt;
}

void Gait::Update() {
  float dt = Time::DeltaTime();
  // TargetSpeed divides by dt, so a paused frame must stop here.
  if (dt <= 0) return;
  float target = TargetSpeed(dt);
  // Capping the factor at 1 keeps a frame longer than an eighth of a second from overshooting the
  // target.
  speed_ += (target - speed_) * std::min(1.0f, dt * 8);
  clock_ += dt;
  // Turning on the spot still steps.
  float pace = std::max(speed_, std::min(turn_, 3.0f) * stride * 0.3f);
  // One full cycle per stride covered: a pace of 1.3 with a stride of 1.3 takes one second.
  phase_ = std::fmod(phase_ + dt * pace / std::max(stride, 0.05f) * kTwoPi, kTwoPi);
  // The cap lets a 30 degree swing grow to 48 at most.
  float amount = std::min(pace / std::max(walkSpeed, 0.01f), 1.6f);
  for (Part& p : parts_) {
    GameObject* go = p.object.Get();
    if (!go) continue;
    Transform& t = go->transform();
    switch (p.motion) {
      case PartMotion::Swing: {
        float angle = std::sin(phase_ + p.phase) * p.swing * amount;
        t.SetLocalRotation(AngleAxis(angle, {1, 0, 0}));
        break;
      }
      case PartMotion::Sway: {
        float idle = std::sin(clock_ * 2.2f + p.phase) * p.swing * 0.5f;
        // Twice the phase gives one sway for each footfall.
        float walking = std::sin(phase_ * 2 + p.phase) * p.swing * amount;
        t.SetLocalRotation(AngleAxis(idle + walking, {0, 1, 0}));
        break;
      }
      case PartMotion::Joint:
        break;
      case PartMotion::Still: {
        float breathe = 1 + std::sin(clock_ * 1.6f) * 0.012f * (1 - std::min(amount, 1.0f));
        float bob = swims ? 0 : std::abs(std::sin(phase_)) * 0.025f * std::min(amount, 1.0f);
        t.SetLocalPosition(p.pivot + Vector3(0, bob, 0));
        t.SetLocalScale({1, breathe, 1});
        if (swims) t.SetLocalRotation(AngleAxis(std::sin(clock_ * 3 + p.phase) * 6, {0, 1, 0}));
        break;
      }
    }
  }
}

}  // namespace engine
