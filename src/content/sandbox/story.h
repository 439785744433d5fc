// "Sandbox.Story": a scene that checks the story toolkit frame by frame. A
// guide's three-sentence conversation is typed and advanced with next, then a
// crate's delivery cut-scene plays with a subtitle, is paused by the skip
// panel, skipped to 0.1 s before its end and hands control back; a marker
// points off screen all along. Every step is compared with the frame its
// timings give at 60 fps: all on time exits 0, the first one off exits 1.
#pragma once

#include "engine/core/scene.h"

namespace content {

inline constexpr const char* kStoryScene = "Sandbox.Story";

void BuildStoryScene(engine::Scene& scene);

}  // namespace content
