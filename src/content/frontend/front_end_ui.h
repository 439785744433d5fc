// Pieces every front-end screen uses: a camera that only clears to a colour,
// a full-screen backdrop, the loading screen with its bar, and notices (a
// panel with a title, a line of text and an OK button that hides it).
#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace content::frontend {

engine::GameObject& MakeMenuCamera(engine::Scene& scene, engine::Color background);
engine::GameObject& MakeBackdrop(engine::Scene& scene, engine::GameObject& canvas, engine::Color color);

struct LoadingParts {
  engine::GameObject* screen;
  engine::Image* fill;
  engine::Text* label;
};
// Hidden until a load starts; drawn over everything built before it.
LoadingParts MakeLoadingScreen(engine::Scene& scene, engine::GameObject& canvas);

engine::GameObject& MakeNotice(engine::Scene& scene, engine::GameObject& canvas, const std::string& name,
                               const std::string& title, const std::string& text);

}  // namespace content::frontend
