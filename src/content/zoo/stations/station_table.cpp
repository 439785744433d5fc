#include <array>

#include "content/zoo/station_kind.h"
#include "content/zoo/stations/station_builders.h"

namespace content::zoo {

namespace {

struct StationEntry {
  StationKind kind;
  std::string_view name;  // as zoo files write it
  void (*build)(StationContext&);
};

constexpr std::array kStations = {
    StationEntry{StationKind::Adoption, "Adoption", BuildAdoptionStation},
    StationEntry{StationKind::Feeding, "Feeding", BuildFeedingStation},
    StationEntry{StationKind::Control, "Control", BuildControlStation},
    StationEntry{StationKind::Cleaning, "Cleaning", BuildCleaningStation},
    StationEntry{StationKind::Toy, "Toy", BuildToyStation},
    StationEntry{StationKind::SpecialInteraction, "SpecialInteraction", BuildSpecialInteractionStation},
    StationEntry{StationKind::Shower, "Shower", BuildShowerStation},
};

const StationEntry& EntryOf(StationKind kind) {
  for (const StationEntry& entry : kStations)
    if (entry.kind == kind) return entry;
  return kStations.front();  // not reached: every kind is listed
}

}  // namespace

std::string_view StationKindName(StationKind kind) { return EntryOf(kind).name; }

std::optional<StationKind> StationKindNamed(std::string_view name) {
  for (const StationEntry& entry : kStations)
    if (entry.name == name) return entry.kind;
  return std::nullopt;
}

void BuildStation(StationContext& context) { EntryOf(context.station.kind).build(context); }

}  // namespace content::zoo
