/*
 * Keeps a marker in its world's registry while it is enabled, and shows, hides or destroys its
 * on-screen instance to match.
 */
#include "engine/markers/world_marker.h"

#include <algorithm>
#include <vector>

#include "engine/core/world.h"
#include "engine/markers/marker_registry.h"

namespace engine {

Vector3 WorldMarker::TargetPoint() const { return transform().Position() + offset; }

void WorldMarker::OnEnable() {
  auto& list = gameObject().world().System<MarkerRegistry>().markers;
  list.push_back(Ref<WorldMarker>(this));
  if (onScreen_) onScreen_->SetActive(true);
}

void WorldMarker::OnDisable() {
  auto& list = gameObject().world().System<MarkerRegistry>().markers;
  // References that no longer resolve are dropped in the same pass, so stale entries don't pile
  // up.
  std::erase_if(list, [this](const Ref<WorldMarker>& m) { return !m || m.Get() == this; });
  if (onScreen_) onScreen_->SetActive(false);
}

void WorldMarker::OnDestroy() {
  if (onScreen_) gameObject().world().Destroy(*onScreen_);
}

}  // namespace engine
