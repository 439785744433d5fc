// Small builders for the HUD and panels of the scenes: a canvas, panels,
// labels and buttons placed on the reference resolution.
#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/math/vector.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content {

engine::GameObject& MakeCanvas(engine::Scene& scene, const std::string& name);
// A panel anchored at `anchor` (fractions of the parent) with its centre
// offset by `position` and of the given size, in reference pixels.
engine::GameObject& MakePanel(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                              engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                              engine::Color color = {0.1f, 0.12f, 0.16f, 0.85f});
engine::Text& MakeLabel(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                        const std::string& text, engine::Vector2 anchor, engine::Vector2 position,
                        engine::Vector2 size, float fontSize = 28);
engine::Button& MakeButton(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                           const std::string& caption, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size);

// A real-time tween on `go` that waits to be played by its id.
engine::TweenAnimation& AddTween(engine::GameObject& go, const char* id, engine::TweenAnimationType type,
                                 engine::Vector3 end, float duration);
// A notice that pops in from 60 % each time it shows and hides itself after `seconds`.
void MakePopInNotice(engine::GameObject& panel, const char* id, float seconds);

}  // namespace content
