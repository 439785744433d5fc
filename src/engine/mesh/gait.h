// Gait: moves a model's parts so it walks instead of sliding. The speed comes
// from the "Walk" and "Turn" parameters of the nearest animator above the
// model that has them, else from how far the model moved since the last frame.
// Limbs swing with the stride (harder when running), the body bobs (a
// swimmer sways), tails sway, and a standing model breathes.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/mesh/model.h"

namespace engine {

class Animator;

class Gait : public Component {
 public:
  float walkSpeed = 1.5f;
  float stride = 1.0f;
  bool swims = false;

  void AddPart(GameObject& part, const ModelPart& shape);
  // Metres a second the gait moves at now (smoothed).
  float Speed() const { return speed_; }
  float Phase() const { return phase_; }

  void Start() override;
  void Update() override;

 private:
  struct Part {
    Ref<GameObject> object;
    PartMotion motion;
    float phase;
    float swing;
    Vector3 pivot;
  };
  float TargetSpeed(float dt);

  std::vector<Part> parts_;
  Ref<Animator> animator_;
  Vector3 lastPosition_{0, 0, 0};
  float lastHeading_ = 0;
  float speed_ = 0;
  float turn_ = 0;
  float phase_ = 0;
  float clock_ = 0;
};

}  // namespace engine
