/*
 * Holds the fixed tables of animal and obstacle kinds and finds entries by name. The spans and
 * pointers it returns refer to constant static arrays, so they stay valid for the whole run and
 * can be kept, as PlacedElement does.
 */
#include "game/puzzle/puzzle_catalogue.h"

#include <algorithm>

namespace game::puzzle {

namespace {

constexpr MovableObject kAnimals[] = {
    {"pig", 0, {1, 2}, {0.96f, 0.62f, 0.66f, 1}},
    {"sheep", 1, {1, 2}, {0.93f, 0.93f, 0.88f, 1}},
    {"cow", 2, {1, 3}, {0.55f, 0.36f, 0.24f, 1}},
    {"zebra", 3, {1, 3}, {0.2f, 0.2f, 0.22f, 1}},
    {"elephant", 4, {2, 3}, {0.55f, 0.58f, 0.64f, 1}},
};

constexpr Obstacle kObstacles[] = {
    {"rock", 0, {1, 1}, {0.5f, 0.5f, 0.52f, 1}},
    {"hay", 1, {2, 1}, {0.9f, 0.78f, 0.35f, 1}},
    {"barrier", 2, {1, 1}, {0.85f, 0.2f, 0.15f, 1}, true},
};

template <class T>
const T* Find(std::span<const T> list, std::string_view kind) {
  // The match is exact and case-sensitive: "Pig" does not find "pig" and yields null.
  auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.kind == kind; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

std::span<const MovableObject> AnimalKinds() { return kAnimals; }
std::span<const Obstacle> ObstacleKinds() { return kObstacles; }
const MovableObject* FindAnimal(std::string_view kind) { return Find(AnimalKinds(), kind); }
const Obstacle* FindObstacle(std::string_view kind) { return Find(ObstacleKinds(), kind); }

}  // namespace game::puzzle
