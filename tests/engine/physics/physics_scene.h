// Small scenes for the physics tests: a world with a floor, boxes and balls,
// and a component that records the physics callbacks it hears.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "support/world_fixture.h"

namespace physics_test {

// Shared helpers for the physics tests: PhysicsTest creates floors, boxes and balls and advances
// simulated time, while Recorder, added to an object, writes down the trigger and collision
// callbacks it receives. A test places its objects, runs Simulate and then reads transforms,
// bodies or the recorded events. Events are kept in order of arrival as short texts such as "enter
// Zone".
class Recorder : public engine::Component {
 public:
  std::vector<std::string> events;
  std::vector<engine::Collision> collisions;

  void OnTriggerEnter(engine::Collider& other) override { events.push_back("enter " + other.Name()); }
  void OnTriggerExit(engine::Collider& other) override { events.push_back("exit " + other.Name()); }
  void OnCollisionEnter(const engine::Collision& c) override {
    events.push_back("collide " + c.collider->Name());
    collisions.push_back(c);
  }
  // Compares the whole text, so "enter Ball" does not count "enter Ball2".
  int Count(const std::string& e) const {
    int n = 0;
    for (const auto& x : events) n += x == e;
    return n;
  }
};

class PhysicsTest : public testing_support::WorldTest {
 protected:
  engine::GameObject& Box(std::string name, engine::Vector3 pos, engine::Vector3 size,
                          engine::Transform* parent = nullptr) {
    auto& go = Create(std::move(name), parent);
    // The position is set after parenting and is a world position, so a box under a parent still
    // lands at pos.
    go.transform().SetPosition(pos);
    go.AddComponent<engine::BoxCollider>()->SetSize(size);
    return go;
  }
  engine::GameObject& Floor(float top = 0) {
    // The slab is 1 m thick, so its centre lies half a metre below the surface: top = 0 puts it at
    // y = -0.5.
    return Box("Floor", {0, top - 0.5f, 0}, {40, 1, 40});
  }
  engine::GameObject& Ball(std::string name, engine::Vector3 pos, float radius = 0.5f,
                           bool body = true) {
    auto& go = Create(std::move(name));
    go.transform().SetPosition(pos);
    go.AddComponent<engine::SphereCollider>()->SetRadius(radius);
    if (body) go.AddComponent<engine::Rigidbody>();
    return go;
  }
  // The object must have a Rigidbody, as the pointer is used unchecked; a Ball made with body =
  // false has none.
  static engine::Rigidbody& Body(engine::GameObject& go) {
    return *go.GetComponent<engine::Rigidbody>();
  }
  // Seconds of simulated time in whole fixed steps.
  void Simulate(float seconds) { RunFrames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }
};

}  // namespace physics_test
