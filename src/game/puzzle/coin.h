// Coin: one reward coin the win panel throws. It falls, and once it has hit
// the floor it is pulled toward the panel's gather point with a growing
// force; it is collected when it reaches the point or 2 s after the pull began.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/rigidbody.h"

namespace game::puzzle {

class PuzzleWinPanel;

class Coin : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> coinRigidbody;
  engine::Ref<engine::ConstantForce> coinConstantForce;
  engine::Ref<engine::Transform> gatherPoint;
  engine::Ref<PuzzleWinPanel> panel;
  bool forceEnabled = false;
  bool collided = false;
  bool triggerable = false;
  float timeAlive = 0;

  void Init(engine::Vector3 initialVelocity, engine::Vector3 position, engine::Quaternion rotation);
  // Back to the pool's state: flags cleared, no force, full size.
  void ResetCoin();
  bool Collecting() const { return collecting_; }

  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Vector3 TowardGather() const;
  engine::Routine PullLater();
  engine::Routine Collect();
  bool collecting_ = false;
};

}  // namespace game::puzzle
