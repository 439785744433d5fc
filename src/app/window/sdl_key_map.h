// The SDL scancodes of the keys the game knows, as engine keys.
#pragma once

#include <SDL2/SDL_scancode.h>

#include <optional>

#include "engine/input/key.h"

namespace app {

std::optional<engine::Key> KeyFromScancode(SDL_Scancode code);

}  // namespace app
