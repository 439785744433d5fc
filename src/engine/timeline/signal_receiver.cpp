/*
 * Fires the events stored under a signal's name, or warns the first time a name has no entry in
 * `reactions_`.
 */
#include "engine/timeline/signal_receiver.h"

#include "engine/core/log.h"

namespace engine {

void SignalReceiver::Receive(const std::string& signal) {
  auto it = reactions_.find(signal);
  if (it != reactions_.end()) return it->second.Invoke();
  if (!warned_[signal])
    Log::Warning("SignalReceiver '" + Name() + "': no reaction to signal '" + signal + "'");
  warned_[signal] = true;
}

}  // namespace engine
