/*
 * Builds the zoo's drivable cars and the controls they share. For each car in the spec, BuildCars
 * makes the body, adds the wheels and driving kit, then the seat, and finally the door and parking
 * volumes. The body comes first because the other pieces are placed relative to it. The two
 * buttons and the chase camera are made once for the whole zoo and returned in CarParts for
 * AssembleRidesAndCars to hand out.
 */
#include "content/zoo/zoo_cars.h"

#include "content/shapes.h"
#include "content/trigger_volume.h"
#include "engine/camera/chase_camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/input/car_driver.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/car_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "game/player/align.h"
#include "game/player/state_ik.h"
#include "game/scripting/action_trigger.h"
#include "game/scripting/humanoid_behavior.h"
#include "game/scripting/instance_manager.h"
#include "game/scripting/trigger_events.h"

namespace content::zoo {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector3;

constexpr engine::Color kPaint{0.98f, 0.78f, 0.12f, 1};
// Also colours the roll bar, its posts and the steering wheel, so a change here shows on more than
// the tyres.
constexpr engine::Color kTyre{0.12f, 0.12f, 0.14f, 1};
constexpr engine::Color kGlass{0.55f, 0.8f, 0.95f, 1};

GameObject& BuildBody(Scene& scene, const CarSpec& spec, int index) {
  GameObject& car = scene.CreateGameObject("ZooCar" + std::to_string(index));
  // The parking volumes in BuildCars list this tag; under another one the car would not set them
  // off.
  car.SetTag("Car");
  // The body's centre sits 0.9 above spec.at, so the box, 0.6 high, runs from 0.6 to 1.2 above
  // that point and leaves room for the wheels below.
  car.transform().SetPositionAndRotation(spec.at + Vector3(0, 0.9f, 0), engine::Euler({0, spec.heading, 0}));
  car.AddComponent<engine::BoxCollider>()->SetSize({1.6f, 0.6f, 3.2f});
  car.AddComponent<engine::Rigidbody>()->SetMass(800);
  // An open safari car: the driver shows from the chest up.
  MakeShape(scene, "CarBody", Shape::Box, {0, 0, 0}, {1.6f, 0.6f, 3.2f}, kPaint, &car.transform());
  // Offsets are measured from the body's centre, so its top is at 0.3. The bonnet is 0.12 thick
  // around 0.36 and rests on that top, from 0.30 to 0.42.
  MakeShape(scene, "CarBonnet", Shape::Box, {0, 0.36f, 1.05f}, {1.5f, 0.12f, 1.0f}, kPaint, &car.transform());
  MakeShape(scene, "CarWindscreen", Shape::Box, {0, 0.7f, 0.5f}, {1.5f, 0.55f, 0.05f}, kGlass, &car.transform());
  MakeShape(scene, "CarRollBar", Shape::Box, {0, 0.9f, -0.9f}, {1.55f, 0.08f, 0.08f}, kTyre, &car.transform());
  // A post is 0.6 high around 0.6, so it reaches from the body's top at 0.3 to the middle of the
  // roll bar at 0.9.
  for (float x : {-0.75f, 0.75f})
    MakeShape(scene, "CarRollBarPost", Shape::Box, {x, 0.6f, -0.9f}, {0.08f, 0.6f, 0.08f}, kTyre, &car.transform());
  return car;
}

// The car must already stand at its place and heading, because the wheel positions are worked out
// from its current transform.
engine::CarController& BuildKit(Scene& scene, GameObject& car, const CarSpec& spec) {
  auto* kit = car.AddComponent<engine::CarController>();
  car.AddComponent<engine::CarDriver>();
  for (std::size_t i = 0; i < spec.wheels.size(); ++i) {
    const WheelSpec& w = spec.wheels[i];
    // Wheels are drawn at the root so that the kit can turn them freely.
    GameObject& visual = MakeShape(scene, "CarWheel" + std::to_string(i), Shape::Cylinder, {0, 0, 0},
                                   {2 * w.radius, 0.25f, 2 * w.radius}, kTyre);
    // A wheel is two objects: this one, which is handed to the kit, and the drawn cylinder that
    // hangs under it.
    GameObject& tyre = scene.CreateGameObject("CarWheelTurn" + std::to_string(i));
    // The mount is local to the car while this object has no parent, so the point is converted to
    // world space.
    tyre.transform().SetPosition(car.transform().TransformPoint(w.mount));
    visual.transform().SetParent(&tyre.transform(), false);
    // Lays the cylinder on its side, turning its axis from upright to across the car. The tilt is
    // on the child, so a rotation written to the parent does not undo it.
    visual.transform().SetLocalRotation(engine::Euler({0, 0, 90}));
    kit->wheels.push_back({w.mount, w.radius, w.steers, true, &tyre.transform()});
  }
  return *kit;
}

// The seat holds the body in the car and puts both hands on the wheel; its
// stop takes the keeper out of the car and beside the door.
game::ActionTrigger& BuildSeat(Scene& scene, GameObject& car, const KeeperParts& keeper,
                               const ZooManagers& managers) {
  GameObject& seat = scene.CreateGameObject("CarSeat", &car.transform());
  seat.transform().SetLocalPosition({-0.35f, -0.55f, -0.2f});
  GameObject& wheel = MakeShape(scene, "SteeringWheel", Shape::Cylinder, {-0.35f, 0.6f, 0.3f},
                                {0.36f, 0.04f, 0.36f}, kTyre, &car.transform());
  wheel.transform().SetLocalEulerAngles({-60, 0, 0});
  auto* hands = seat.AddComponent<game::StateIK>();
  hands->IsPlayer = true;
  // The sign of x picks the hand: -0.16 becomes the left grip and 0.16 the right. The grips are
  // children of the steering wheel, so they follow its tilt.
  for (auto [name, x] : {std::pair{"LeftGrip", -0.16f}, std::pair{"RightGrip", 0.16f}}) {
    GameObject& grip = scene.CreateGameObject(name, &wheel.transform());
    grip.transform().SetLocalPosition({x, 0, 0});
    (x < 0 ? hands->LeftHand : hands->RightHand) = &grip.transform();
  }
  GameObject& exit = scene.CreateGameObject("CarExit", &car.transform());
  // This is 0.05 above spec.at while the car stands as built (0.9 - 0.85), and 1.0 clear of the
  // body's side at -0.8. It falls inside the door volume, which spans x from -3.2 to -0.8.
  exit.transform().SetLocalPosition({-1.8f, -0.85f, 0});
  auto* act = car.AddComponent<game::ActionTrigger>();
  act->IsPlayer = true;
  act->ActionToPerform = "Drive";
  act->TeleportPosition = &seat.transform();
  act->Ik = hands;
  // The Align is looked up once, here, so the keeper must have it before this call. This listener
  // is added ahead of the one that moves the keeper, so the body is released from the car first.
  act->OnActionStop.AddListener(keeper.keeper->GetComponent<game::Align>(), &game::Align::UnParent);
  // The cast picks the overload that takes a Transform. std::cref passes the marker itself, so its
  // position is read when the action stops, wherever the car has been driven, and not at build
  // time.
  act->OnActionStop.AddListener(managers.game,
                                static_cast<void (game::GameManager::*)(const engine::Transform&)>(
                                    &game::GameManager::SetPlayerPosition),
                                std::cref(exit.transform()));
  return *act;
}

}  // namespace

CarParts BuildCars(Scene& scene, const ZooSpec& zoo, HudLayers& layers, const KeeperParts& keeper,
                   const ZooManagers& managers) {
  CarParts parts;
  // Without cars there are no buttons, volumes or camera, and AssembleRidesAndCars recognises the
  // empty members.
  if (zoo.cars.empty()) return parts;
  GameObject& body = *keeper.keeper;
  // Added where missing, so the keeper does not get a second one, and ahead of the loop because
  // BuildSeat binds a listener to the Align.
  if (!body.GetComponent<game::Align>()) body.AddComponent<game::Align>();
  if (!body.GetComponent<game::HumanoidBehavior>()) body.AddComponent<game::HumanoidBehavior>();
  // One DRIVE button serves all the doors and stays hidden until a door volume shows it. GET OUT
  // has the same corner, offset and size, so the two would overlap if both were visible.
  engine::Button& drive = layers.Button(HudLayer::Hud, "DriveButton", "DRIVE", {1, 0}, {-150, 260}, {200, 80});
  drive.gameObject().SetActive(false);
  engine::Button& getOut = layers.Button(HudLayer::Hud, "GetOutButton", "GET OUT", {1, 0}, {-150, 260}, {200, 80});
  getOut.onClick.AddListener(managers.facade, &game::InstanceManager::ChangeToDriveMode, false);
  getOut.onClick.AddListener(managers.facade, &game::InstanceManager::UnChild);
  parts.carControls = &getOut.gameObject();
  for (int i = 0; i < static_cast<int>(zoo.cars.size()); ++i) {
    const CarSpec& spec = zoo.cars[static_cast<std::size_t>(i)];
    GameObject& car = BuildBody(scene, spec, i);
    engine::CarController& kit = BuildKit(scene, car, spec);
    game::ActionTrigger& act = BuildSeat(scene, car, keeper, managers);
    parts.cars.push_back({&kit, &act});
    // Walking up to the door shows DRIVE; it is hidden while driving.
    game::TriggerEvents& door = MakeTriggerVolume(scene, "CarTrigger" + std::to_string(i), car,
                                                  {-2, 0, 0}, {2.4f, 2, 4});
    door.EnterEvent.AddListener(engine::ShowObject(&drive.gameObject()));
    door.ExitEvent.AddListener(engine::HideObject(&drive.gameObject()));
    if (i == 0) parts.entryTrigger = &door.gameObject();
    // The parking spot is an object of its own, not a child of the car, so it stays put while the
    // car drives.
    GameObject& parking = scene.CreateGameObject("CarParking" + std::to_string(i));
    parking.transform().SetPosition(spec.parking);
    // The mark is 0.04 thick around 0.03, so it lies from 0.01 to 0.05 above the spot, just clear
    // of its level. Its 4 by 5 outline matches the volume below; change the two together.
    MakeShape(scene, "CarParkingMark", Shape::Box, {0, 0.03f, 0}, {4, 0.04f, 5}, {1, 1, 1, 1}, &parking.transform());
    auto& stop = MakeTriggerVolume(scene, "CarParkingVolume", parking, {0, 1, 0}, {4, 2, 5});
    stop.TriggerTags = {"Car"};  // the drive ends for any driven car; nothing else happens
  }
  drive.onClick.AddListener(managers.facade, &game::InstanceManager::DriveCar, 0);
  // The keeper is still inside the door volume when DRIVE is pressed, so no exit event has hidden
  // the button yet.
  drive.onClick.AddListener(engine::HideObject(&drive.gameObject()));
  drive.onClick.AddListener(managers.facade, &game::InstanceManager::CarTrigger, false);
  // The camera's object is built inactive, so it does not compete with the keeper's cameras until
  // something switches it on.
  auto* chase = scene.CreateGameObject("CarCamera").AddComponent<engine::ChaseCamera>();
  chase->gameObject().AddComponent<engine::VirtualCamera>()->priority = 50;
  chase->gameObject().SetActive(false);
  parts.chaseCamera = chase;
  return parts;
}

}  // namespace content::zoo
