// A small walkable world for the player tests: a floor on the ground layer, a
// keeper with a body, a capsule, an animator and a CharacterController, and a
// GameManager that ticks the input manager. Frames run at 60 fps.
#pragma once

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/session/game_manager.h"
#include "game/player/character_controller.h"
#include "game/player/grounder.h"
#include "game/player/locomotion_animator.h"
#include "support/game_fixture.h"

namespace player_test {

inline constexpr int kGroundLayer = 8;
inline constexpr int kPlayerLayer = 9;

// Calls Move every frame with what the test set.
struct MoveDriver : engine::Component {
  engine::Vector3 move{0, 0, 0};
  bool jump = false;
  void Update() override {
    GetComponent<game::CharacterController>()->Move(move, jump);
    jump = false;
  }
};

class PlayerTest : public testing_support::GameTest {
 protected:
  engine::InputSystem& input = world.System<engine::InputSystem>();
  game::GameManager& gameManager = *Create("GameManager").AddComponent<game::GameManager>();

  // A floor of `size` whose top is at y = 0, centred at `center` (x, z).
  engine::GameObject& Floor(engine::Vector3 size = {40, 1, 40}, engine::Vector3 center = {0, 0, 0}) {
    engine::GameObject& floor = Create("Floor");
    floor.SetLayer(kGroundLayer);
    floor.transform().SetPosition({center.x, -size.y / 2, center.z});
    floor.AddComponent<engine::BoxCollider>()->SetSize(size);
    return floor;
  }

  engine::GameObject& Wall(engine::Vector3 center, engine::Vector3 size) {
    engine::GameObject& wall = Create("Wall");
    wall.transform().SetPosition(center);
    wall.AddComponent<engine::BoxCollider>()->SetSize(size);
    return wall;
  }

  static std::shared_ptr<game::Grounder> OneRay() {
    auto g = std::make_shared<game::Grounder>();
    g->GroundCheckOffset = {{0, 0, 0}};
    return g;
  }

  // The keeper standing at `position`; root motion off unless asked.
  game::CharacterController& Keeper(engine::Vector3 position = {0, 0, 0}, bool rootMotion = false) {
    engine::GameObject& keeper = Create("Keeper");
    keeper.SetLayer(kPlayerLayer);
    keeper.transform().SetPosition(position);
    keeper.AddComponent<engine::Rigidbody>();
    auto* capsule = keeper.AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter({0, 1, 0});
    capsule->SetRadius(0.3f);
    capsule->SetHeight(2);
    keeper.AddComponent<engine::Animator>()->SetController(game::MakeLocomotionController());
    engine::GameObject& model = Create("Model", &keeper.transform());
    model.AddComponent<engine::Animator>()->applyRootMotion = false;
    auto* c = keeper.AddComponent<game::CharacterController>();
    c->m_Character = model.GetComponent<engine::Animator>();
    c->UseRootMotion = rootMotion;
    c->m_Grounder = OneRay();
    c->GroundMask = engine::LayerMask::Of(kGroundLayer);
    c->ForwardMask = engine::LayerMask::Of(0);
    c->ForwarCastHeight = 0.5f;
    c->ForwarCastDistance = 1;
    return *c;
  }

  static engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }
};

}  // namespace player_test
