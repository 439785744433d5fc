// CheckIfImSelected: shows its own object only while the int under MyPref
// equals TrueState, checked Delay seconds after each enable (a marker on the
// chosen board's button). Once hidden it is checked again at its next enable.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

class CheckIfImSelected : public engine::Component {
 public:
  std::string MyPref;
  int TrueState = 1;
  float Delay = 0;

  void OnEnable() override;

 private:
  engine::Routine CheckAfterDelay();
};

}  // namespace game
