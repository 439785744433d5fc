// ObstacleController: a fixed or moving obstacle of the puzzle board. A hit
// makes it wobble; a moving one (a barrier) cycles its arm through its steps,
// its blocking collider on while closed, and never closes onto an animal.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/ease.h"
#include "game/puzzle/movable_controller.h"

namespace game::puzzle {

class ObstacleController : public engine::Component {
 public:
  struct MovementData {
    engine::Ease easeFunction = engine::Ease::InOutSine;
    float duration = 1;
    engine::Vector3 position{0, 0, 0};  // movablePart's local position at the end
    bool isInteractable = true;          // blockingCollider on from the start of this step
  };

  engine::Ref<engine::Transform> collidablePart;
  bool isMoving = false;
  engine::Ref<engine::Transform> movablePart;
  engine::Ref<engine::BoxCollider> blockingCollider;
  std::vector<MovementData> movementData;
  engine::Ref<PuzzleLevelLayer> level;

  engine::Vector3 offset{0, 0, 0};

  bool IsTilting() const { return isTilting_; }
  const PlacedElement& Data() const { return data_; }
  engine::Vector3 Position() const;
  void SetPosition(engine::Vector3 p);
  engine::Vector3 EulerAngles() const { return {0, yaw_, 0}; }
  void SetYaw(float yaw);

  void Init(const PlacedElement& data);
  void Collide(engine::Vector3 direction);
  void Disable();
  // Whether the barrier is closed now (always for a fixed obstacle).
  bool Blocking() const { return !blockingCollider || blockingCollider->Enabled(); }

 private:
  engine::Routine Wobble(engine::Vector3 direction);
  engine::Routine MovementCycle();
  bool AnimalInBox() const;

  PlacedElement data_;
  float yaw_ = 0;
  bool isTilting_ = false;
};

}  // namespace game::puzzle
