/*
 * Keeps a screen counterpart for each enabled world marker and moves it in LateUpdate, which walks
 * the registry, builds a missing instance, hides it beyond the marker's range and otherwise lets
 * Place project the target. ScreenPlacement works purely in pixels; Place converts its result to
 * canvas units and copies the pixel values into OnScreenMarker.
 */
#include "engine/markers/marker_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/markers/marker_registry.h"
#include "engine/markers/world_marker.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {

MarkerPlacement MarkerLayer::ScreenPlacement(Vector3 projected, Vector2 screen, float margin,
                                             bool clampToEdge) {
  const Vector2 centre = screen * 0.5f;
  Vector2 p{projected.x, projected.y};
  const bool behind = projected.z < 0;
  // Behind the camera the projection is mirrored through the centre.
  if (behind) p = centre - (p - centre);
  const Vector2 lo{margin, margin}, hi = screen - Vector2{margin, margin};
  const bool inside = !behind && p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
  // An outside point that isn't clamped is still reported as off screen, with its unclamped
  // position and angle 0.
  if (inside || !clampToEdge) return {p, !inside, 0};
  Vector2 d = p - centre;
  if (std::abs(d.x) < 1e-4f && std::abs(d.y) < 1e-4f) d = {0, -1};  // straight behind: below
  const Vector2 half = hi - centre;
  // The smaller factor is the edge met first. On an 800 by 600 screen with margin 50, half is
  // (350, 250); for d = (700, 100) the factors are 0.5 and 2.5, so the marker lands at (750, 350).
  // A near-zero component gets 1e9 so that it doesn't decide.
  const float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                           std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
  // With x passed first the angle counts from up toward the right: right is 90, down 180, left
  // -90.
  const float angle = std::atan2(d.x, d.y) * 180 / std::numbers::pi_v<float>;
  return {centre + d * t, true, angle};
}

GameObject& MarkerLayer::MakeInstance(WorldMarker& marker) {
  World& world = gameObject().world();
  GameObject& root = world.CreateGameObject(marker.gameObject().Name() + "Marker", &transform());
  auto* rect = root.AddComponent<UiRect>();
  // Anchored at the parent's zero corner, as Place writes positions measured from there.
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->sizeDelta = markerSize;
  auto* on = root.AddComponent<OnScreenMarker>();
  on->target = Ref<WorldMarker>(&marker);

  GameObject& icon = world.CreateGameObject("Icon", &root.transform());
  icon.AddComponent<UiRect>()->Stretch();
  auto* image = icon.AddComponent<Image>();
  image->sprite = "marker";
  image->color = marker.color;
  // Icon and label opt out of raycasts, leaving presses to the button.
  image->raycastTarget = false;

  GameObject& label = world.CreateGameObject("Label", &root.transform());
  label.AddComponent<UiRect>()->Place({0.5f, 0}, {0, -22}, {260, 36});
  auto* text = label.AddComponent<Text>();
  text->text = marker.label;
  text->fontSize = 22;
  text->raycastTarget = false;

  GameObject& button = world.CreateGameObject("Button", &root.transform());
  button.AddComponent<UiRect>()->Stretch();
  button.AddComponent<Button>();
  auto* hit = button.AddComponent<Image>();
  hit->color = {0, 0, 0, 0};  // the icon shows; the button only catches the press
  return root;
}

void MarkerLayer::Place(WorldMarker& marker, const Camera& camera, float scale) {
  GameObject& root = *marker.onScreen_;
  auto* on = root.GetComponent<OnScreenMarker>();
  auto* rect = root.GetComponent<UiRect>();
  const Vector2 screen = camera.PixelSize();
  const MarkerPlacement placed =
      ScreenPlacement(camera.WorldToScreenPoint(marker.TargetPoint()), screen, edgeMargin * scale,
                      marker.clampToEdge);
  on->offScreen = placed.offScreen;
  on->arrowAngle = placed.arrowAngle;
  on->screenPosition = placed.position;
  on->screenRadius = markerSize.x * scale * 0.5f;
  // Pixels back to canvas units: at scale 2, pixel 600 becomes 300.
  rect->anchoredPosition = placed.position / scale;
}

void MarkerLayer::LateUpdate() {
  const Camera* camera = Camera::Main();
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  if (!camera || !canvas) return;
  const float scale = canvas->ScaleFor(camera->PixelSize());
  // A copy: making an instance wakes components that may enable markers.
  const auto markers = gameObject().world().System<MarkerRegistry>().markers;
  for (const Ref<WorldMarker>& ref : markers) {
    WorldMarker* marker = ref.Get();
    if (!marker || !marker->IsActiveAndEnabled()) continue;
    // Built on first need and kept, so later frames only move it.
    if (!marker->onScreen_) marker->onScreen_ = Ref<GameObject>(&MakeInstance(*marker));
    // A range of 0 or less means no distance limit.
    const bool near = marker->showWithin <= 0 ||
                      Distance(camera->transform().Position(), marker->TargetPoint()) <= marker->showWithin;
    if (marker->onScreen_->ActiveSelf() != near) marker->onScreen_->SetActive(near);
    if (near) Place(*marker, *camera, scale);
  }
}

}  // namespace engine
