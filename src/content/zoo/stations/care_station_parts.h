// Pieces the care stations share: the station's own root at its spot, a
// stretched HUD layer object for its controls, a floating icon that says what
// a station is or that it needs the keeper, and the enclosure's number in the
// zoo's list, which the quests are reported with.
#pragma once

#include <string>

#include "content/shapes.h"
#include "content/zoo/stations/station_context.h"

namespace game {
class RandomTaskAssigner;
}

namespace content::zoo {

// An unscaled object at the station's spot; CheckStations shows and hides it.
engine::GameObject& MakeStationRoot(StationContext& context, const std::string& name);
// A round pad under `root` (its children are not scaled by it).
engine::GameObject& MakeStationPad(StationContext& context, engine::GameObject& root, engine::Color color);
// A transparent HUD object covering the screen, taking no clicks itself.
engine::GameObject& MakeControlsLayer(StationContext& context, const std::string& name);
// A sign bobbing `height` above `parent`: a coloured symbol on two crossed
// white boards, readable from the walking camera on every side.
engine::GameObject& MakeFloatingIcon(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                     float height, engine::Color color, Shape shape);

// The enclosure's place in the zoo's list (-1 while the zoo has none).
int EnclosureNumber(const engine::Ref<game::GameProgressManager>& zoo, const game::AnimalEnlosureObjects* enclosure);
game::RandomTaskAssigner* ZooQuests(const engine::Ref<game::GameProgressManager>& zoo);

}  // namespace content::zoo
