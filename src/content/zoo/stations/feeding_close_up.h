// The feeding station's close-up: the foods an animal eats, the cameras (an
// overview of the trough and one close-up per food), the keeper's arms that
// hold the chosen food, the food in the trough and its eaten form at each
// animal's bowl, and the seven controls of the flow on the HUD.
#pragma once

#include <string>
#include <vector>

#include "content/shapes.h"
#include "content/zoo/stations/station_context.h"

namespace game {
class StationItemSelectManger;
}

namespace content::zoo {

struct Food {
  std::string name;
  Shape shape;
  engine::Vector3 size;
  engine::Color color;
};

// Three foods, in browsing order.
std::vector<Food> FoodsOf(const std::string& animal);
// Where food i lies on the station's table, and where the keeper stands to feed.
engine::Vector3 TableSpot(int index);
engine::Vector3 KeeperSpot();
engine::GameObject& MakeFood(engine::Scene& scene, engine::GameObject& parent, const Food& food,
                             engine::Vector3 at, float scale);

// Built inactive under `station`; scene events open it.
game::StationItemSelectManger& BuildFeedingCloseUp(StationContext& context, engine::GameObject& station,
                                                   const std::vector<Food>& foods);

}  // namespace content::zoo
