// The vet's treatment at an enclosure's animal-control station: stepping on
// the unlocked pad focuses the camera on a stand-in of the animal; the player
// drags the syringe from its tray onto the glowing spot on the animal's
// flank, where it parks; INJECT gives the treatment and the focus ends.
#pragma once

#include "content/zoo/stations/station_context.h"

namespace content::zoo {

void BuildTreatment(StationContext& context, engine::GameObject& spot, engine::GameObject& pad);

}  // namespace content::zoo
