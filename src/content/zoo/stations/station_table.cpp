/*
 * Hands a station to the builder listed for its kind, passing the context through untouched.
 */
#include "content/zoo/stations/station_builders.h"

namespace content::zoo {

// No default: a kind without a builder does not compile.
void BuildStation(StationContext& context) {
  // Each case returns, so one call runs a single builder and cannot fall through into the next
  // kind's.
  switch (context.station.kind) {
    case StationKind::Adoption: return BuildAdoptionStation(context);
    case StationKind::Feeding: return BuildFeedingStation(context);
    case StationKind::Control: return BuildControlStation(context);
    case StationKind::Cleaning: return BuildCleaningStation(context);
    case StationKind::Toy: return BuildToyStation(context);
    case StationKind::SpecialInteraction: return BuildSpecialInteractionStation(context);
    case StationKind::Shower: return BuildShowerStation(context);
  }
}

}  // namespace content::zoo
