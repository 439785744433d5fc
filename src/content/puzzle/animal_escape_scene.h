// The animal escape puzzle scene: the board, the level flow and its UI, the
// camera and tutorial, the win panel with its coins, the skin store and the
// ad facade shared with the zoos. The self-check scene plays every level's
// checker solution through the same game and exits 0 when all agree.
#pragma once

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kAnimalEscapeScene = "AnimalEscape";
inline constexpr const char* kAnimalEscapeSelfCheckScene = "AnimalEscapeSelfCheck";

void BuildAnimalEscapeScene(engine::Scene& scene);
void BuildAnimalEscapeSelfCheckScene(engine::Scene& scene);

}  // namespace content
