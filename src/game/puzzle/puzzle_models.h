// Builds the puzzle's pieces from primitive shapes: animals (a body, head,
// legs and the touches of each kind) with their collider, rigid body and
// controller, and the obstacles (rock, hay bale, barrier with a moving arm).
// A skin tints every model it builds.
#pragma once

#include "engine/core/game_object.h"
#include "game/puzzle/puzzle_catalogue.h"
#include "game/puzzle/skin_store.h"

namespace game::puzzle {

class PuzzleLevelLayer;

engine::GameObject& BuildAnimal(engine::Transform& parent, const MovableObject& kind,
                                const SkinProduct& skin, PuzzleLevelLayer& layer);
engine::GameObject& BuildObstacle(engine::Transform& parent, const Obstacle& kind,
                                  const SkinProduct& skin, PuzzleLevelLayer& layer);
// A coloured primitive prop under `parent`.
engine::GameObject& BuildShape(engine::Transform& parent, const char* name, int mesh,
                               engine::Vector3 position, engine::Vector3 scale, engine::Color color);
engine::Color Tinted(engine::Color c, const SkinProduct& skin);

}  // namespace game::puzzle
