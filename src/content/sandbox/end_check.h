// How a self-checking scene ends the run: its verdict on one log line (info
// when it held, error when not) and the exit code the run returns.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace content {

inline void EndCheck(engine::Component& check, int exitCode, const std::string& verdict) {
  if (exitCode == 0)
    engine::Log::Info(verdict);
  else
    engine::Log::Error(verdict);
  check.gameObject().world().RequestQuit(exitCode);
}

}  // namespace content
