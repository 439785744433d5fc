/*
 * Builds the ticket booth with one model per price level, its workers, a station disc beside it
 * and two groups of visitors, and hands them back in an EconomyParts. Everything is created up
 * front; at the start only the first booth model and the station are left active.
 */
#include "content/zoo/ticket_booth.h"

#include <string>

#include "content/models/model_objects.h"
#include "content/shapes.h"
#include "engine/core/world.h"

namespace content::zoo {

using engine::Color;
using engine::GameObject;
using engine::Scene;

namespace {

// Repeats when there are more levels than colours: level 4 takes the first one again.
constexpr Color kBoothColors[] = {{0.6f, 0.45f, 0.3f, 1}, {0.3f, 0.6f, 0.9f, 1},
                                  {0.9f, 0.75f, 0.2f, 1}, {0.85f, 0.3f, 0.6f, 1}};

// People stand 4 apart along x, so six from -10 end at 10. The number i * 7 + count differs for
// everyone across both groups: 6, 13, 20 and on for the six, 4, 11, 18, 25 for the four.
GameObject& Crowd(Scene& scene, const char* group, const char* person, int count, float x0, float z) {
  GameObject& root = scene.CreateGameObject(group);
  for (int i = 0; i < count; ++i)
    MakeVisitor(scene, person + std::to_string(i), static_cast<unsigned>(i * 7 + count),
                {x0 + 4.0f * static_cast<float>(i), 0, z}, &root.transform());
  root.SetActive(false);
  return root;
}

}  // namespace

// A booth model per level, growing with it; the workers stand in a row in front.
EconomyParts BuildTicketBooth(Scene& scene, const ZooEconomy& economy) {
  EconomyParts parts;
  GameObject& booth = scene.CreateGameObject("TicketBooth");
  booth.transform().SetPosition({0, 0, -18});
  for (std::size_t level = 0; level < economy.boothPrices.size(); ++level) {
    float size = static_cast<float>(level);
    // Level 0 is 2.5 high and level 2 is 3.7; placing the box at half its height keeps its base at
    // ground level as it grows.
    float height = 2.5f + 0.6f * size;
    GameObject& model = MakeShape(scene, "BoothLevel" + std::to_string(level), Shape::Box, {0, height / 2, 0},
                                  {4.0f + size, height, 3}, kBoothColors[level % std::size(kBoothColors)],
                                  &booth.transform());
    model.SetActive(level == 0);
    parts.booths.emplace_back(&model);
  }
  for (int i = 0; i < economy.boothWorkers; ++i) {
    GameObject& worker = MakeShape(scene, "BoothWorker" + std::to_string(i), Shape::Capsule,
                                   {-3.0f + static_cast<float>(i), 1, 2.2f}, {0.6f, 1, 0.6f},
                                   {0.2f, 0.5f, 0.25f, 1}, &booth.transform());
    worker.SetActive(false);
    parts.workers.emplace_back(&worker);
  }
  parts.boothStation = &MakeShape(scene, "TicketBoothStation", Shape::Cylinder, {5, 0.05f, 0}, {2, 0.1f, 2},
                                  {1, 0.85f, 0.1f, 1}, &booth.transform());
  parts.walkingPeople = &Crowd(scene, "WalkingPeople", "Visitor", 6, -10, -12);
  parts.enclosurePopulation = &Crowd(scene, "EnclosurePopulation", "Onlooker", 4, -6, 4);
  return parts;
}

}  // namespace content::zoo
