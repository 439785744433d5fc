// The zoo's enclosures: each with its fence, lock and purchase point, the
// stations of its layout (built through the station table), its male and
// female animal models, delivery crate and tap game, and its gate. The
// purchase, unlock, adoption-complete and tap widgets are built once, on the
// HUD's panel layer, and shared by all.
#pragma once

#include "content/zoo/zoo_parts.h"
#include "content/zoo/zoo_spec.h"

namespace content::zoo {

// `hud.playerHud` is what the crate's tap game hides.
EnclosureParts BuildEnclosures(engine::Scene& scene, const ZooSpec& zoo, const HudParts& hud,
                               const engine::Ref<game::GameProgressManager>& manager);

}  // namespace content::zoo
