/*
 * Draws a line along the navigation mesh from the player node to a target. Each LateUpdate picks
 * the target, the manual one if set, else the first enabled PathTarget found, then queries the
 * path again and lays its raised corners into the line renderer. The `show` flag links the search
 * to the line's visibility.
 */
#include "game/player/path_manager.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "game/player/path_target.h"

namespace game {

namespace {

std::string PositionText(engine::Vector3 p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

}  // namespace

void PathManager::Awake() {
  ClaimInstance(this);
  CreateLine();
}

void PathManager::CreateLine() {
  engine::GameObject& line = gameObject().world().CreateGameObject("PathLine");
  // Lying flat, facing up: the strip is laid in the object's XY plane.
  line.transform().SetRotation(engine::Euler(90, 0, 0));
  auto* renderer = line.AddComponent<engine::LineRenderer>();
  renderer->SetSharedMaterial(pathMaterial);
  renderer->textureMode = textreMode;
  renderer->alignment = engine::LineAlignment::TransformZ;
  renderer->castShadows = false;
  renderer->receiveShadows = false;
  m_PathLine = renderer;
}

void PathManager::SetPath(const engine::Transform& source, const engine::Transform& destination) {
  // Covers a call that comes before Awake or after the line object is gone.
  if (!m_PathLine) CreateLine();
  if (engine::NavMesh::CalculatePath(source.Position(), destination.Position(), engine::NavMesh::AllAreas, path)) {
    corners = path.Corners();
    // The raise is applied to a fresh copy of the corners, so it does not add up from frame to
    // frame.
    for (engine::Vector3& c : corners) c.y += pathOffset;
  }
  // A failed query leaves the previous corners, already raised.
  m_PathLine->SetWidth(pathWidth);
  m_PathLine->SetPositions(corners);
}

void PathManager::LateUpdate() {
  // Applies the flag left by the previous search, since this frame's search runs below.
  if (m_PathLine) m_PathLine->gameObject().SetActive(show);
  if (!ManualTarget)
    FindPath();
  else
    FindPathManual(ManualTarget.Get());
}

// Rebuilt on each search, so targets that were disabled or destroyed drop out.
void PathManager::RefreshTargets() {
  pathtargets.clear();
  for (PathTarget* t : gameObject().world().FindObjectsOfType<PathTarget>())
    if (t->IsActiveAndEnabled()) pathtargets.emplace_back(t);
}

void PathManager::FindPath() {
  if (!m_PlayerNode) return;
  RefreshTargets();
  if (pathtargets.empty()) {
    show = false;
    return;
  }
  engine::Log::Info("player node psoition " + PositionText(m_PlayerNode->Position()));
  show = true;
  SetPath(*m_PlayerNode, pathtargets.front()->transform());
}

void PathManager::FindPathManual(engine::GameObject* Target) {
  if (!m_PlayerNode) return;
  RefreshTargets();
  if (!Target) {
    show = false;
    return;
  }
  show = true;
  ManuallyAssignTarget(Target);
}

// Passing null clears the manual target, and LateUpdate goes back to searching for a PathTarget.
void PathManager::ManuallyAssignTarget(engine::GameObject* Target) {
  ManualTarget = Target;
  if (Target && m_PlayerNode) SetPath(*m_PlayerNode, Target->transform());
}

}  // namespace game
