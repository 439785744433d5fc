#include "content/zoo/stations/station_builders.h"
#include "content/zoo/stations/station_parts.h"
#include "game/enclosures/animal_enclosure.h"

namespace content::zoo {

// Where the keeper takes control of an animal, under a lock of its own.
void BuildControlStation(StationContext& context) {
  context.enclosure.AnimalControlStation = &MakePad(context, "AnimalControlStation", {0.25f, 0.45f, 0.9f, 1});
  context.enclosure.AnimalControlLock = &BuildStationLock(
      context, "AnimalControlLock", [](game::AnimalEnlosureObjects& enclosure) { enclosure.UnlockAnimalControlStation(); });
}

}  // namespace content::zoo
