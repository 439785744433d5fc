/*
 * Implements OpenGameWindow without any window: each call fails with a message.
 */
#include "app/window/game_window.h"

namespace app {

std::unique_ptr<FrameView> OpenGameWindow(const AppOptions&, std::string& error) {
  error = "the window is not built yet";
  return nullptr;
}

}  // namespace app
