#include "content/zoo/stations/station_builders.h"
#include "content/zoo/stations/station_parts.h"
#include "engine/core/world.h"
#include "game/enclosures/animal_enclosure.h"

namespace content::zoo {

void BuildCleaningStation(StationContext& context) {
  engine::GameObject& pad = MakePad(context, "EnclosureCleaningStation", {0.3f, 0.85f, 0.85f, 1});
  context.scene.CreateGameObject("Cleaning", &pad.transform());  // carries the enclosure's cleaning
  context.enclosure.EnclosureCleaningStation = &pad;
}

}  // namespace content::zoo
