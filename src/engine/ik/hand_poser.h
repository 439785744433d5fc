// HandPoser: while enabled, copies the local rotations of a pose reference's
// finger bones onto the hand's fingers of the same names each frame, so that
// a hand closes round a handle or rests flat on a bin.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Transform;

class HandPoser : public Component {
 public:
  Ref<Transform> poseRoot;  // none: the hand keeps its animated pose

  void LateUpdate() override;
};

}  // namespace engine
