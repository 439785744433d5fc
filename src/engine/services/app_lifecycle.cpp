/*
 * Stores each pause or focus report before telling listeners, repeated values included.
 */
#include "engine/services/app_lifecycle.h"

namespace engine {

void AppLifecycle::SetPaused(bool paused) {
  paused_ = paused;
  pauseChanged.Invoke(paused);
}

void AppLifecycle::SetFocused(bool focused) {
  focused_ = focused;
  focusChanged.Invoke(focused);
}

}  // namespace engine
