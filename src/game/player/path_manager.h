// PathManager: the path line on the ground from the player to the current
// target, recomputed every frame on the navigation mesh after all other frame
// work. The target is a hand-assigned object (map, HUD, scene facade) or else
// the first active PathTarget; a failed query keeps the last line.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/fx/line_renderer.h"
#include "engine/fx/material.h"
#include "engine/nav/nav_mesh.h"
#include "game/core/instance.h"

namespace game {

class PathTarget;

class PathManager : public engine::Component, public LookupInstance<PathManager> {
 public:
  engine::Ref<engine::LineRenderer> m_PathLine;
  engine::MaterialPtr pathMaterial;
  engine::LineTextureMode textreMode = engine::LineTextureMode::Stretch;
  engine::Ref<engine::Transform> m_PlayerNode;
  float pathOffset = 0;
  float pathWidth = 1;
  engine::Ref<engine::GameObject> ManualTarget;
  std::vector<engine::Vector3> corners;
  engine::NavMeshPath path;
  std::vector<engine::Ref<PathTarget>> pathtargets;
  bool show = false;

  void Awake() override;
  void LateUpdate() override;

  void SetPath(const engine::Transform& source, const engine::Transform& destination);
  void FindPath();
  void FindPathManual(engine::GameObject* Target);
  void ManuallyAssignTarget(engine::GameObject* Target);
  void ChangeTarget(engine::Transform* t) { m_PlayerNode = t; }
  void ShowPathToggle() { show = !show; }
  void ShowPathToggle(bool state) { pathWidth = state ? 1.0f : 0.0f; }

 private:
  void CreateLine();
  void RefreshTargets();
};

}  // namespace game
