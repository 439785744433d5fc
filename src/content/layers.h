// The project's physics layers: static geometry the keeper walks on and bumps
// into sits on the ground layer (every solid prop), the keeper's own body on
// the player layer, so its ground and obstacle rays never hit itself.
#pragma once

namespace content {

inline constexpr int kGroundLayer = 8;
inline constexpr int kPlayerLayer = 9;

}  // namespace content
