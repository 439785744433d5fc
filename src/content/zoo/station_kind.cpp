#include "content/zoo/station_kind.h"

namespace content::zoo {

// As zoo files write them. No default: a kind without a name does not compile.
std::string_view StationKindName(StationKind kind) {
  switch (kind) {
    case StationKind::Adoption: return "Adoption";
    case StationKind::Feeding: return "Feeding";
    case StationKind::Control: return "Control";
    case StationKind::Cleaning: return "Cleaning";
    case StationKind::Toy: return "Toy";
    case StationKind::SpecialInteraction: return "SpecialInteraction";
    case StationKind::Shower: return "Shower";
  }
  return {};  // past the last kind
}

// The kinds run from 0 without gaps, so the first nameless value ends them.
std::optional<StationKind> StationKindNamed(std::string_view name) {
  for (int k = 0;; ++k) {
    const auto kind = static_cast<StationKind>(k);
    const std::string_view known = StationKindName(kind);
    if (known.empty()) return std::nullopt;
    if (known == name) return kind;
  }
}

}  // namespace content::zoo
