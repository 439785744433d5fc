// The zoo's sound and little effects, built last: the listener on the main
// camera, the "BGM" tune (muted here, as in every zoo scene), the zoo
// file's ambience loops, button clicks, purchase sparkles and the till's
// ring when a balance falls, a coin and a floating "+40" over the booth when
// cash comes in, unlock bursts, crate taps and the crate's opening with
// confetti, the teleport's column, and the keeper's footsteps and dust.
#pragma once

#include "content/zoo/zoo_assembly.h"
#include "engine/core/scene.h"

namespace content::zoo {

void BuildZooLife(engine::Scene& scene, const ZooParts& parts);

}  // namespace content::zoo
