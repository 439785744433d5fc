// One builder per station kind; station_table.cpp lists them by kind. Each
// makes its station at context.at under the enclosure's root and sets the
// enclosure's field for it.
#pragma once

#include "content/zoo/stations/station_context.h"

namespace content::zoo {

void BuildAdoptionStation(StationContext& context);
void BuildFeedingStation(StationContext& context);
void BuildControlStation(StationContext& context);
void BuildCleaningStation(StationContext& context);
void BuildToyStation(StationContext& context);
void BuildSpecialInteractionStation(StationContext& context);
void BuildShowerStation(StationContext& context);

}  // namespace content::zoo
