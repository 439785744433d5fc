// "Sandbox.FocusAndFade": a headless scene that checks the timing of the
// scripted-scene toolkit. A camera focus shot, a fade in followed by a fade
// out, and a delayed event start on known frames; every event they fire is
// logged with its frame and compared with the frame their timings give at
// 60 fps. All on time: exit 0; the first one off: exit 1, naming it.
#pragma once

#include "engine/core/scene.h"

namespace content {

inline constexpr const char* kFocusAndFadeScene = "Sandbox.FocusAndFade";

void BuildFocusAndFadeScene(engine::Scene& scene);

}  // namespace content
