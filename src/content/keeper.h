// The keeper of a zoo scene, in one call: the walking body with its two
// playable models (0 female, 1 male, chosen by the "Character" key through
// GameManager), the main camera with the orbit rig that follows it, the path
// line and the teleport dissolve. Walkable props must be on kGroundLayer.
// FillGameManager hands the parts to GameManager.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace engine {
class Camera;
struct AnimatorController;
}  // namespace engine

namespace game {
class CameraManager;
class CharacterController;
class ControllerInputManager;
class GameManager;
struct Grounder;
class PathManager;
class PlayerTeleportControlller;
}  // namespace game

namespace content {

struct KeeperParts {
  engine::Ref<engine::GameObject> keeper;
  engine::Ref<game::CharacterController> controller;
  engine::Ref<game::ControllerInputManager> input;
  engine::Ref<engine::GameObject> female;
  engine::Ref<engine::GameObject> male;
  engine::Ref<engine::Camera> camera;
  engine::Ref<game::CameraManager> rig;
  engine::Ref<game::PathManager> paths;
  engine::Ref<game::PlayerTeleportControlller> teleport;
  // Both looks walk with the same controller and ground rays.
  std::shared_ptr<const engine::AnimatorController> locomotion;
  std::shared_ptr<const game::Grounder> grounder;
};

// Builds into `scene` standing at `spawn`, facing +z. The body holds still
// until ground is under it (the environment scene arrives a few frames late);
// the navigation mesh is baked then, unless one exists already.
// Jump, Run and the joystick are the window's own touch controls, so the
// keeper adds nothing to the HUD.
KeeperParts BuildKeeper(engine::Scene& scene, engine::Vector3 spawn);
void FillGameManager(game::GameManager& gameManager, const KeeperParts& parts);

}  // namespace content
