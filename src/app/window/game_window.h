// The game's window: SDL2 with an OpenGL 3.3 core context, drawing the scene
// model and its UI (Dear ImGui) and turning keyboard, mouse and touch into the
// world's input. Nothing of SDL, GL or ImGui is visible outside this folder.
#pragma once

#include <memory>
#include <string>

#include "app/runner/command_line.h"
#include "app/runner/frame_view.h"

namespace app {

// Null, with one line in `error`, when there is no display or no GL 3.3.
std::unique_ptr<FrameView> OpenGameWindow(const AppOptions& options, std::string& error);

}  // namespace app
