// The services every scene carries: the run-wide ad switches (the first one
// stays for the run), the remote ad configuration (fetched once per start),
// the ad facade and mediation manager, rating pop-up, analytics, tracking,
// reminders and the device settings; zoo scenes add the forced-ad timer with
// its countdown panel.
#pragma once

#include "engine/core/scene.h"

namespace content::frontend {

enum class SceneKind { FrontEnd, Zoo };

// Returns the forced-ad countdown panel made on `canvas` (zoo scenes only).
engine::GameObject* AddSceneServices(engine::Scene& scene, SceneKind kind, engine::GameObject* canvas = nullptr);

}  // namespace content::frontend
