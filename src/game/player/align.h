// Align: puts its own object onto another transform, or takes it out of its
// parent; scene events call these (a prop snapping into a hand and back).
#pragma once

#include "engine/core/component.h"

namespace game {

class Align : public engine::Component {
 public:
  void AlignTransform(engine::Transform& t);
  // Detaches from the parent (keeping the world position) and clears the
  // local rotation.
  void UnParent();
};

}  // namespace game
