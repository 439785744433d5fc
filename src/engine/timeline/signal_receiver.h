// SignalReceiver: sits on an object a signal track is bound to and runs the
// scene events wired to each signal name when the timeline passes it.
#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace engine {

class SignalReceiver : public Component {
 public:
  // The events of one signal, made on first use.
  SceneEvent<>& On(const std::string& signal) { return reactions_[signal]; }
  // Runs the signal's events; an unknown signal is logged once per name.
  void Receive(const std::string& signal);

 private:
  std::map<std::string, SceneEvent<>> reactions_;
  std::map<std::string, bool> warned_;
};

}  // namespace engine
