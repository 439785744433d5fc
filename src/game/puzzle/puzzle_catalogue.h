// The kinds of pieces and obstacles a level may name: each kind's footprint
// (`Size`: x = width, y = length along its own forward axis), its index among
// the models of a skin, its colour, and whether it is a moving barrier.
#pragma once

#include <span>
#include <string_view>

#include "engine/math/vector.h"

namespace game::puzzle {

struct ElementSize {
  int x = 1;
  int y = 1;
};

// One kind of animal (`MovableObject`) or obstacle (`Obstacle`).
struct FieldElement {
  std::string_view kind;
  int shopIndex = 0;
  ElementSize Size;
  engine::Color color{1, 1, 1, 1};
  bool isMoving = false;  // obstacles only: a barrier that opens and closes
};
using MovableObject = FieldElement;
using Obstacle = FieldElement;

std::span<const MovableObject> AnimalKinds();
std::span<const Obstacle> ObstacleKinds();
// The kind of that name, or null.
const MovableObject* FindAnimal(std::string_view kind);
const Obstacle* FindObstacle(std::string_view kind);

}  // namespace game::puzzle
