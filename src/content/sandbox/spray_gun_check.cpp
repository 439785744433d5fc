/*
 * Runs the spray gun on two ranges in turn and compares the physics steps it takes with the number
 * its figures predict. The gun on target sprays first; its win wakes the second gun, which has
 * nothing to hit and must spray itself dry. FixedUpdate counts the steps, while the guns' own
 * events call Won, Lost or Finish, so passing takes both the right event and the right count.
 */
#include "content/sandbox/spray_gun_check.h"

#include <cstdlib>
#include <string>

#include "content/sandbox/end_check.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "game/care/spray_gun.h"
#include "game/care/swip.h"

namespace content {

namespace {

constexpr int kTargetLayer = 12;
// 100 / 0.9 is 111.1, so the 112th hit is the one that finishes. With the slack, 104 to 120 steps
// pass.
constexpr int kHitSteps = 112;      // 100 damage / 0.9 a hit
constexpr int kHitSlack = 8;        // the first steps go to the marker's first draw
constexpr int kMissSteps = 10'000;  // 100 supply / 0.01 a spray
constexpr int kMissSlack = 3;

// A nozzle at `origin`, a target 5 m ahead when `withTarget`, and aim points
// on the target's face (or where a target would be).
game::GunMechanics& BuildRange(engine::Scene& scene, const std::string& name, engine::Vector3 origin, bool withTarget) {
  if (withTarget) {
    engine::GameObject& target = scene.CreateGameObject(name + "Target");
    target.SetLayer(kTargetLayer);
    target.transform().SetPosition(origin + engine::Vector3{0, 0, 5});
    target.AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.5f});
  }
  engine::GameObject& points = scene.CreateGameObject(name + "AimPoints");
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& point = scene.CreateGameObject(name + "Aim" + std::to_string(i), &points.transform());
    // The points lie at x -0.3, 0 and 0.3, one metre beyond the target's centre. A straight line
    // from the nozzle to an outer one crosses the target's front face, at z 4.75, about 0.24 off
    // centre, well within its half-width of 1.
    point.transform().SetPosition(origin + engine::Vector3{0.3f * static_cast<float>(i) - 0.3f, 0, 6});
  }
  engine::GameObject& nozzle = scene.CreateGameObject(name + "Stream");
  nozzle.transform().SetPosition(origin);
  engine::GameObject& marker = scene.CreateGameObject(name + "Marker");
  marker.transform().SetPosition(origin + engine::Vector3{0, 0, 6});
  // Inactive while the gun is added and filled in, so that it is first active with its points,
  // particles and mask all set.
  marker.SetActive(false);
  auto* gun = marker.AddComponent<game::GunMechanics>();
  gun->AimPoints = &points.transform();
  gun->PeeParticle = nozzle.AddComponent<engine::ParticleSystem>();
  gun->layerMask = engine::LayerMask::Of(kTargetLayer);
  marker.SetActive(true);
  return *gun;
}

class SprayGunCheck : public engine::Component {
 public:
  engine::Ref<game::GunMechanics> hitting, missing;

  void Start() override {
    hitting->OnCompleteEvents.AddListener([this] { Won(); });
    hitting->OnFailedEvents.AddListener([this] { Finish(1, "SprayGun: the range on target ran dry"); });
    missing->OnCompleteEvents.AddListener([this] { Finish(1, "SprayGun: the range off target won"); });
    missing->OnFailedEvents.AddListener([this] { Lost(); });
    // Parked until Won, so it spends no supply while the first gun is being counted.
    missing->gameObject().SetActive(false);
    gameObject().world().System<engine::InputSystem>().PressButton("Pee");
  }

  // A step sprayed when it used supply; it hit when it also did damage. Steps
  // that only draw the marker's next point spray nothing.
  void FixedUpdate() override {
    if (done_) return;
    if (hitting->gameObject().ActiveSelf()) Count(*hitting, hitSteps_);
    if (missing->gameObject().ActiveSelf()) Count(*missing, missSteps_);
  }

 private:
  void Won() {
    // The winning step hit too, and the gun went quiet before we saw it.
    const int steps = hitSteps_ + 1;
    if (std::abs(steps - kHitSteps) > kHitSlack)
      return Finish(1, "SprayGun: won after " + std::to_string(steps) + " hitting steps, expected about 112");
    engine::Log::Info("SprayGun: won after " + std::to_string(steps) + " hitting steps");
    // Count would otherwise compare the second gun with the first one's leftover supply: a first
    // spray from 100 to 99.99 is no drop against about 98.9 and would go uncounted. So this comes
    // before the range is activated.
    lastSupply_ = missing->TotalAmount;
    lastDamage_ = 0;
    missing->gameObject().SetActive(true);
  }
  void Lost() {
    // As in Won, the last step is added by hand because Count has not seen it. 9997 to 10003 steps
    // pass.
    const int steps = missSteps_ + 1;
    if (std::abs(steps - kMissSteps) > kMissSlack)
      return Finish(1, "SprayGun: ran dry after " + std::to_string(steps) + " spraying steps, expected 10000");
    Finish(0, "SprayGun: ran dry after " + std::to_string(steps) + " spraying steps");
  }
  void Finish(int code, const std::string& line) {
    // More than one event can end the run; the first verdict stands.
    if (done_) return;
    done_ = true;
    EndCheck(*this, code, line);
  }
  // Both guns share lastSupply_ and lastDamage_, which works only while one range is active at a
  // time. For the gun off target a drop in supply is enough, as it has nothing to damage.
  void Count(const game::GunMechanics& gun, int& steps) {
    if (gun.TotalAmount < lastSupply_ && (&gun == missing.Get() || gun.DamageDone() > lastDamage_)) ++steps;
    lastSupply_ = gun.TotalAmount;
    lastDamage_ = gun.DamageDone();
  }
  int hitSteps_ = 0, missSteps_ = 0;
  float lastSupply_ = 100, lastDamage_ = 0;
  bool done_ = false;
};

}  // namespace

void BuildSprayGunScene(engine::Scene& scene) {
  game::GunMechanics& hitting = BuildRange(scene, "Hit", {0, 0, 0}, true);
  game::GunMechanics& missing = BuildRange(scene, "Miss", {100, 0, 0}, false);
  engine::GameObject& check = scene.CreateGameObject("Check");
  check.AddComponent<game::Swip>();
  auto* checker = check.AddComponent<SprayGunCheck>();
  checker->hitting = &hitting;
  checker->missing = &missing;
}

}  // namespace content
