#include "content/zoo/station_kind.h"

#include <array>
#include <utility>

namespace content::zoo {

namespace {

// As zoo files write them.
constexpr std::array<std::pair<StationKind, std::string_view>, 7> kNames = {{
    {StationKind::Adoption, "Adoption"},
    {StationKind::Feeding, "Feeding"},
    {StationKind::Control, "Control"},
    {StationKind::Cleaning, "Cleaning"},
    {StationKind::Toy, "Toy"},
    {StationKind::SpecialInteraction, "SpecialInteraction"},
    {StationKind::Shower, "Shower"},
}};

}  // namespace

std::string_view StationKindName(StationKind kind) {
  for (const auto& [k, name] : kNames)
    if (k == kind) return name;
  return "?";
}

std::optional<StationKind> StationKindNamed(std::string_view name) {
  for (const auto& [kind, n] : kNames)
    if (n == name) return kind;
  return std::nullopt;
}

}  // namespace content::zoo
