// PathTarget: a marker whose object is a destination of the path line. The
// path manager draws toward the first active one; enabling a marker shows the
// line, disabling one hides it until the next search finds another.
#pragma once

#include "engine/core/component.h"

namespace game {

class PathTarget : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
