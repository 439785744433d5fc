// The ticket booth of a zoo (one model per booth level, its workers and the
// pad where it is upgraded) and the visitors who arrive once it is open.
#pragma once

#include "content/zoo/zoo_parts.h"
#include "content/zoo/zoo_spec.h"

namespace content::zoo {

EconomyParts BuildTicketBooth(engine::Scene& scene, const ZooEconomy& economy);

}  // namespace content::zoo
