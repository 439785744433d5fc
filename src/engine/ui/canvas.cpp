/*
 * Computes the canvas scale and keeps a list of enabled canvases per world, which OnEnable appends
 * to and OnDisable erases from; AllEnabled returns that live list, so enabling or disabling a
 * canvas while iterating it invalidates iterators.
 */
#include "engine/ui/canvas.h"

#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

float Canvas::ScaleFor(Vector2 screenSize) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  if (screenSize.x <= 0 || screenSize.y <= 0) return 1;
  // Blending in log space treats doubling and halving evenly: a 3840x1080 screen with a 1920x1080
  // reference gives logs 1 and 0, so a match of 0.5 yields 2^0.5, about 1.41.
  const float logW = std::log2(screenSize.x / referenceResolution.x);
  const float logH = std::log2(screenSize.y / referenceResolution.y);
  const float match = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
  return std::exp2(logW + (logH - logW) * match);
}

namespace {

struct CanvasRegistry : WorldSystem {
  std::vector<Canvas*> canvases;
};

}  // namespace

const std::vector<Canvas*>& Canvas::AllEnabled(World& world) {
  return world.System<CanvasRegistry>().canvases;
}

void Canvas::OnEnable() { gameObject().world().System<CanvasRegistry>().canvases.push_back(this); }

void Canvas::OnDisable() { std::erase(gameObject().world().System<CanvasRegistry>().canvases, this); }

bool Canvas::IsRoot() const {
  for (Transform* t = transform().Parent(); t; t = t->Parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

}  // namespace engine
