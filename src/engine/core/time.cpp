/*
 * Ends the process when Time is read without a live world.
 */
#include "engine/core/time.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void Time::NoLiveWorld() {
  std::fputs("engine: no live World\n", stderr);
  std::abort();
}

}  // namespace engine
