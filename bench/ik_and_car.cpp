// Body IK for 30 characters in one frame (goal: under 0.3 ms) and one
// physics step of a zoo car on a floor (goal: the car's share under 0.05 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/human_bones.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ik/body_ik.h"
#include "engine/ik/foot_grounder.h"
#include "engine/ik/look_at_ik.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/car_controller.h"
#include "engine/physics/rigidbody.h"

namespace {

using engine::HumanBodyBones;
using engine::Vector3;

// Sets up two scenes and times only their per-frame work: IK solvers called directly, and whole
// world ticks for the car. Humanoid builds the skeleton for the first as a tree of bare game
// objects named by BoneName, with the hips 1 above the root and arms and legs hanging down as
// chains of three. The IK scene ticks once before its solvers are gathered and called; the car
// scene runs 60 ticks before the driver takes over.
engine::GameObject& Humanoid(engine::World& world, Vector3 at) {
  engine::GameObject& root = world.CreateGameObject("Keeper");
  root.transform().SetPosition(at);
  // Offsets are local to the parent bone, so they add up along a chain: the head ends at 1 + 0.15
  // + 0.2 + 0.2 + 0.1 = 1.65 above the root.
  auto bone = [&](HumanBodyBones b, engine::Transform& parent, Vector3 local) -> engine::Transform& {
    engine::GameObject& g = world.CreateGameObject(std::string(engine::BoneName(b)), &parent);
    g.transform().SetLocalPosition(local);
    return g.transform();
  };
  engine::Transform& hips = bone(HumanBodyBones::Hips, root.transform(), {0, 1, 0});
  engine::Transform& spine = bone(HumanBodyBones::Spine, hips, {0, 0.15f, 0});
  engine::Transform& chest = bone(HumanBodyBones::Chest, spine, {0, 0.2f, 0});
  engine::Transform& neck = bone(HumanBodyBones::Neck, chest, {0, 0.2f, 0});
  bone(HumanBodyBones::Head, neck, {0, 0.1f, 0});
  // -1 builds the left side at negative x, and 1 mirrors it to the right.
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    engine::Transform& ua = bone(left ? HumanBodyBones::LeftUpperArm : HumanBodyBones::RightUpperArm, chest,
                                 {0.2f * side, 0.15f, 0});
    engine::Transform& la = bone(left ? HumanBodyBones::LeftLowerArm : HumanBodyBones::RightLowerArm, ua, {0, -0.3f, 0});
    bone(left ? HumanBodyBones::LeftHand : HumanBodyBones::RightHand, la, {0, -0.3f, 0});
    engine::Transform& ul = bone(left ? HumanBodyBones::LeftUpperLeg : HumanBodyBones::RightUpperLeg, hips,
                                 {0.1f * side, 0, 0});
    // The knee sits 0.01 in front of the hip and the foot's -0.01 takes that back. The leg so has
    // a slight bend that shows which way it folds, and the foot ends straight below the hip at 1 -
    // 0.45 - 0.45 = 0.1.
    engine::Transform& ll = bone(left ? HumanBodyBones::LeftLowerLeg : HumanBodyBones::RightLowerLeg, ul, {0, -0.45f, 0.01f});
    bone(left ? HumanBodyBones::LeftFoot : HumanBodyBones::RightFoot, ll, {0, -0.45f, -0.01f});
  }
  return root;
}

void BodyIKForThirtyCharacters(benchmark::State& state) {
  engine::World world;
  engine::GameObject& floor = world.CreateGameObject("Floor");
  floor.AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
  floor.transform().SetPosition({0, -0.5f, 0});
  engine::GameObject& target = world.CreateGameObject("Target");
  // One target serves all 30 people. At rest only the first has it within arm's length: the
  // shoulders are at height 1.5, about 0.55 from the target, and an arm is 0.6 long. The others
  // stand 3 or more away from the first.
  target.transform().SetPosition({0, 1.4f, 0.5f});
  for (int i = 0; i < 30; ++i) {
    // Six to a row, 3 apart: i = 29 gives x = 15, z = 12.
    engine::GameObject& person = Humanoid(world, {static_cast<float>(i % 6) * 3, 0, static_cast<float>(i / 6) * 3});
    auto* ik = person.AddComponent<engine::BodyIK>();
    for (auto id : {engine::EffectorId::LeftHand, engine::EffectorId::RightHand}) {
      ik->Effector(id).target = &target.transform();
      ik->SetWeights(id, 1, 0.5f);
    }
    auto* look = person.AddComponent<engine::LookAtIK>();
    look->target = &target.transform();
    look->SetWeight(1);
    person.AddComponent<engine::FootGrounder>();
  }
  // A whole frame comes first because the timed loop calls LateUpdate by hand and so bypasses any
  // start-up the world does for new components.
  world.Tick(1.0f / 60);
  // Grouped by kind, 30 of each, so for every person the body is solved before the look-at and the
  // feet. The common base lets one loop call LateUpdate on all 90.
  std::vector<engine::Component*> solvers;
  for (auto* c : world.FindObjectsOfType<engine::BodyIK>()) solvers.push_back(c);
  for (auto* c : world.FindObjectsOfType<engine::LookAtIK>()) solvers.push_back(c);
  for (auto* c : world.FindObjectsOfType<engine::FootGrounder>()) solvers.push_back(c);
  for (auto _ : state)
    for (engine::Component* solver : solvers) solver->LateUpdate();
}
BENCHMARK(BodyIKForThirtyCharacters)->Unit(benchmark::kMicrosecond);

void CarPhysicsStep(benchmark::State& state) {
  engine::World world;
  engine::GameObject& floor = world.CreateGameObject("Floor");
  floor.AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
  floor.transform().SetPosition({0, -0.5f, 0});
  // The benchmark argument picks the scene. Without a car kit stays null, and the driver calls
  // further down are skipped.
  const bool withCar = state.range(0) == 1;
  engine::CarController* kit = nullptr;
  if (withCar) {
    engine::GameObject& car = world.CreateGameObject("Car");
    car.transform().SetPosition({0, 1, 0});
    car.AddComponent<engine::BoxCollider>()->SetSize({1.6f, 0.6f, 3.2f});
    car.AddComponent<engine::Rigidbody>()->SetMass(800);
    kit = car.AddComponent<engine::CarController>();
    // Four wheels at the corners; the third value is true for the pair at z = 1.2 and false for
    // the pair at -1.2.
    for (float x : {-0.8f, 0.8f})
      for (float z : {-1.2f, 1.2f}) kit->wheels.push_back({{x, -0.2f, z}, 0.35f, z > 0, true, {}});
  }
  // 1.2 s of simulated time for the car to drop from y = 1, where its box clears the floor by 0.7,
  // and settle before the motor starts. The bare floor runs the same ticks, which keeps the two
  // cases comparable.
  for (int i = 0; i < 60; ++i) world.Tick(0.02f);
  if (kit) {
    kit->TakeControl();
    kit->SetMotor(true);
    kit->SetDriverInput(0.3f, 0.2f, 0);  // round and round
  }
  for (auto _ : state) world.Tick(0.02f);
}
// 0: the floor alone, 1: with the car; the difference is the car's step.
BENCHMARK(CarPhysicsStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
