// The kinds of station an enclosure's layout may hold, and the names zoo
// files use for them (station_kind.cpp). Each kind has one builder in the
// station table (stations/station_table.cpp).
#pragma once

#include <optional>
#include <string_view>

namespace content::zoo {

// Numbered from 0 without gaps (StationKindNamed walks them).
enum class StationKind { Adoption, Feeding, Control, Cleaning, Toy, SpecialInteraction, Shower };

std::string_view StationKindName(StationKind kind);
std::optional<StationKind> StationKindNamed(std::string_view name);

}  // namespace content::zoo
