/*
 * Builds the animal rides: a pad that opens the list of rides, the panels, and per ride a button,
 * a chain of ring-shaped points, an animal form of the keeper and two cameras. One
 * AnimalRideHandler gets the widgets, points and start and end events as data. Starting a ride
 * closes the panels, turns the keeper into the animal and moves it to the start; ending it turns
 * the keeper back. A ride's position in the spec is its number, so forms, cameras and handler
 * records must stay in step.
 */
#include "content/zoo/rides.h"

#include "content/models/species_models.h"
#include "content/shapes.h"
#include "content/trigger_volume.h"
#include "content/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/camera/orbit_camera.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/mesh/model.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/player/animal_ride_handler.h"
#include "game/player/camera_manager.h"
#include "game/player/camera_target_set_player.h"
#include "game/player/path_target.h"
#include "game/scripting/trigger_events.h"
#include "game/session/game_manager.h"
#include "game/zoo/game_progress_manager.h"

namespace content::zoo {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kTutorialPref = "AnimalRideTutorial";
constexpr engine::Color kRing{0.2f, 0.85f, 1, 1};

// The keeper as the ridden animal: its model under the keeper's own, hidden
// until GameManager switches to it.
GameObject& BuildForm(Scene& scene, const RideSpec& ride, const KeeperParts& keeper) {
  // The form hangs under the parent of the female model, which makes it a sibling of the keeper's
  // own model and moves it with the same body.
  GameObject& form = scene.CreateGameObject("Ride" + ride.name, keeper.female->transform().Parent());
  auto* animator = form.AddComponent<engine::Animator>();
  animator->SetAvatar("Ride" + ride.name);
  // The clips must not move the form by themselves, or it would drift away from the keeper's body.
  animator->applyRootMotion = false;
  // A species without a model gives an empty form rather than a failure.
  if (const engine::Model* model = SpeciesModel(ride.species)) engine::AttachModel(form, *model);
  form.SetActive(false);
  return form;
}

// The orbit around the ridden animal sits higher and farther than the
// keeper's; the form camera follows the form's model.
void BuildCameras(Scene& scene, const RideSpec& ride, const KeeperParts& keeper, RideParts& parts) {
  engine::Transform& rig = keeper.rig->transform();
  GameObject& state = scene.CreateGameObject("Ride" + ride.name + "StateCam", &rig);
  auto* orbit = scene.CreateGameObject("Ride" + ride.name + "Orbit", &state.transform())
                    .AddComponent<engine::OrbitCamera>();
  orbit->follow = keeper.rig->FollowTarget;
  orbit->topOrbit = {7, 6};
  orbit->middleOrbit = {4, 8};
  orbit->bottomOrbit = {1, 5};
  // The orbit is a child of this object, so switching the object on or off does the same for the
  // orbit.
  state.SetActive(false);
  GameObject& form = scene.CreateGameObject("Ride" + ride.name + "Cam", &rig);
  auto* cam = form.AddComponent<engine::VirtualCamera>();
  cam->priority = 5;
  form.AddComponent<game::CameraTargetSetPlayer>();
  // Both lists get one entry per ride, so index i here belongs to forms[i].
  parts.formCams.emplace_back(cam);
  parts.stateCams.emplace_back(&state);
}

// A ring on the ground with a post, the path line's target while it shows.
GameObject& BuildPoint(Scene& scene, const std::string& name, Vector3 at, game::AnimalRideHandler& rides) {
  GameObject& point = scene.CreateGameObject(name);
  point.transform().SetPosition(at);
  MakeShape(scene, name + "Ring", Shape::Cylinder, {0, 0.05f, 0}, {3, 0.1f, 3}, kRing, &point.transform());
  MakeShape(scene, name + "Post", Shape::Cylinder, {0, 1.5f, 0}, {0.2f, 3, 0.2f}, kRing, &point.transform());
  point.AddComponent<game::PathTarget>();
  // The reach is as wide as the ring, 3 by 3, and goes from the ground to a height of 2. The
  // listener is bound without the point's number, so the handler itself must know which point is
  // current.
  MakeTriggerVolume(scene, name + "Reach", point, {0, 1, 0}, {3, 2, 3})
      .EnterEvent.AddListener(rides, &game::AnimalRideHandler::CheckpointUpdate);
  // Ring, post and trigger are hidden together, so walking over a later point too early does not
  // count.
  point.SetActive(false);
  return point;
}

engine::Button& RideButton(Scene& scene, GameObject& panel, const RideSpec& ride, int i,
                           game::RidingAnimalsData& data) {
  // Button centres go down from the top at 130, 220 and 310. The third ends at 345, clear of
  // CLOSE, which begins at 428 in the panel's height of 520.
  engine::Button& button =
      MakeButton(scene, panel, "Ride" + ride.name + "Button", ride.name, {0.5f, 1}, {0, -130.0f - 90.0f * i}, {360, 70});
  // Selected and unselected are two bars in the same place, meant to be shown one at a time.
  GameObject& selected = MakePanel(scene, button.gameObject(), "Selected", {0, 0.5f}, {-14, 0}, {12, 60},
                                   {1, 0.85f, 0.2f, 1});
  GameObject& unselected = MakePanel(scene, button.gameObject(), "Unselected", {0, 0.5f}, {-14, 0}, {12, 60},
                                     {0.4f, 0.4f, 0.45f, 1});
  GameObject& lock = MakePanel(scene, button.gameObject(), "Locked", {1, 0.5f}, {-30, 0}, {44, 44},
                               {0.6f, 0.15f, 0.15f, 1});
  MakeLabel(scene, lock, "LockedText", "X", {0.5f, 0.5f}, {0, 0}, {44, 44}, 26);
  data.RidingAnimalButton = &button;
  data.SelectedImage = selected.GetComponent<engine::Image>();
  data.UnselectedImage = unselected.GetComponent<engine::Image>();
  data.UnavailableImage = lock.GetComponent<engine::Image>();
  return button;
}

// Plain pointers that own nothing; they only pass the panels from one build step to the next.
struct RidePanels {
  GameObject* list;
  GameObject* confirm;
  GameObject* unavailable;
  engine::Button* start;
};

RidePanels BuildPanels(Scene& scene, HudLayers& layers) {
  RidePanels p{};
  p.list = &layers.Panel(HudLayer::Panels, "RidingPanel", {0.5f, 0.5f}, {0, 0}, {440, 520});
  MakeLabel(scene, *p.list, "RidingTitle", "RIDES", {0.5f, 1}, {0, -50}, {400, 60}, 40);
  MakeButton(scene, *p.list, "CloseRides", "CLOSE", {0.5f, 0}, {0, 60}, {220, 64})
      .onClick.AddListener(engine::HideObject(p.list));
  // Opaque and as large as the list, which it covers while it asks.
  p.confirm = &layers.Panel(HudLayer::Dialogs, "RideConfirmPanel", {0.5f, 0.5f}, {0, 0}, {460, 540},
                            {0.1f, 0.12f, 0.16f, 1});
  MakeLabel(scene, *p.confirm, "RideConfirmTitle", "RIDE", {0.5f, 1}, {0, -50}, {400, 60}, 40);
  MakeLabel(scene, *p.confirm, "RideConfirmText", "Walk into each glowing ring, one after another.",
            {0.5f, 1}, {0, -170}, {400, 120}, 28);
  // Gets no listener here, unlike the other buttons of these panels: what it starts depends on the
  // chosen ride, so it goes to the handler as StartRideButton.
  p.start = &MakeButton(scene, *p.confirm, "StartRide", "START", {0.5f, 0}, {-105, 60}, {190, 70});
  // Hides the confirm panel only, so the list under it comes back into view.
  MakeButton(scene, *p.confirm, "CancelRide", "NOT NOW", {0.5f, 0}, {105, 60}, {190, 70})
      .onClick.AddListener(engine::HideObject(p.confirm));
  p.unavailable = &layers.Panel(HudLayer::Dialogs, "RideUnavailablePanel", {0.5f, 0.5f}, {0, 0}, {460, 240});
  MakeLabel(scene, *p.unavailable, "RideUnavailableText", "This animal cannot be ridden yet.", {0.5f, 1},
            {0, -70}, {420, 80}, 26);
  MakeButton(scene, *p.unavailable, "RideUnavailableOk", "OK", {0.5f, 0}, {0, 60}, {190, 70})
      .onClick.AddListener(engine::HideObject(p.unavailable));
  for (GameObject* panel : {p.list, p.confirm, p.unavailable}) panel->SetActive(false);
  return p;
}

// The pad's two triggers: the first visit also marks the riding tutorial done.
void BuildPad(Scene& scene, const RidesSpec& spec, game::AnimalRideHandler& rides, GameObject& list) {
  GameObject& pad = scene.CreateGameObject("RidingPad");
  pad.transform().SetPosition(spec.pad);
  MakeShape(scene, "RidingPadTop", Shape::Cylinder, {0, 0.05f, 0}, {2.4f, 0.1f, 2.4f}, {0.95f, 0.55f, 0.15f, 1},
            &pad.transform());
  MakeShape(scene, "RidingSign", Shape::Box, {0, 2.2f, -1.3f}, {1.6f, 0.8f, 0.1f}, {0.95f, 0.55f, 0.15f, 1},
            &pad.transform());
  // This trigger and the tutorial one have the same place and size, and both open the list. The
  // handler gets both objects below, so it can keep just one of them active.
  game::TriggerEvents& main = MakeTriggerVolume(scene, "RideTriggerMain", pad, {0, 1, 0}, {2.4f, 2, 2.4f});
  main.EnterEvent.AddListener(engine::ShowObject(&list));
  game::TriggerEvents& tutorial = MakeTriggerVolume(scene, "RideTriggerTutorial", pad, {0, 1, 0}, {2.4f, 2, 2.4f});
  tutorial.EnterEvent.AddListener(engine::ShowObject(&list));
  tutorial.EnterEvent.AddListener(rides, &game::AnimalRideHandler::SetAnimalRidingTutorialPref);
  rides.TriggerAnimalRideMain = &main.gameObject();
  rides.TriggerAnimalRideTutorial = &tutorial.gameObject();
}

// Start: the keeper goes to the ride's start as the animal; end: back to the
// keeper; the first completed ride writes the ride's key.
void WireRide(const RideSpec& ride, int form, game::RidingAnimalsData& data,
              const ZooManagers& managers, const RidePanels& panels) {
  data.AnimalRidingStartEvents.AddListener(engine::HideObject(panels.confirm));
  data.AnimalRidingStartEvents.AddListener(engine::HideObject(panels.list));
  // The form number is the ride's index, which must match the order of the forms in RideParts.
  data.AnimalRidingStartEvents.AddListener(managers.game, &game::GameManager::SwitchToRidingAnimalWithIndex, form);
  // The cast picks the SetPlayerPosition overload that takes a Vector3; the bare name would not
  // tell the compiler which one is meant.
  data.AnimalRidingStartEvents.AddListener(
      managers.game, static_cast<void (game::GameManager::*)(Vector3)>(&game::GameManager::SetPlayerPosition),
      ride.start);
  // Set on start and cleared on end as a pair; without the clearing the animal state would outlast
  // the ride.
  data.AnimalRidingStartEvents.AddListener(managers.progress, &game::GameProgressManager::SetIsAnimalState, true);
  data.AnimalRidingEndEvents.AddListener(managers.game, &game::GameManager::SwitchToOtherPlayer);
  data.AnimalRidingEndEvents.AddListener(managers.progress, &game::GameProgressManager::SetIsAnimalState, false);
  // With an empty key no listener is added and nothing is written. The key is copied into the
  // lambda because the ride may be completed long after the spec reference has gone.
  if (!ride.completionKey.empty())
    data.FirstRideComplete.AddListener([key = ride.completionKey] { engine::PreferenceStore::Current().SetInt(key, 1); });
}

}  // namespace

RideParts BuildRides(Scene& scene, const ZooSpec& zoo, HudLayers& layers, const KeeperParts& keeper,
                     const ZooManagers& managers) {
  RideParts parts;
  // Without rides there is no pad and no panel, and the parts are returned as they were created.
  if (zoo.rides.animals.empty()) return parts;
  GameObject& holder = scene.CreateGameObject("Rides");
  // Kept inactive until the rides are all added, so the handler does not start up with its panels
  // and rides still missing.
  holder.SetActive(false);
  auto* rides = holder.AddComponent<game::AnimalRideHandler>();
  rides->TutorialPref = kTutorialPref;
  RidePanels panels = BuildPanels(scene, layers);
  rides->RidingAnimalsPanel = panels.list;
  rides->RidingConfirmPanel = panels.confirm;
  rides->AnimalUnavailablePanel = panels.unavailable;
  rides->StartRideButton = panels.start;
  BuildPad(scene, zoo.rides, *rides, *panels.list);
  for (int i = 0; i < static_cast<int>(zoo.rides.animals.size()); ++i) {
    const RideSpec& ride = zoo.rides.animals[static_cast<std::size_t>(i)];
    game::RidingAnimalsData data;
    data.Name = ride.name;
    // Built from the name: a ride called Zebra uses FirstRideZebra, so renaming a ride makes it
    // count as never ridden.
    data.FirstRidePref = "FirstRide" + ride.name;
    data.Available = ride.available;
    RideButton(scene, *panels.list, ride, i, data);
    for (std::size_t p = 0; p < ride.points.size(); ++p)
      data.WalkPathPoints.emplace_back(
          &BuildPoint(scene, "Ride" + ride.name + "P" + std::to_string(p), ride.points[p], *rides));
    WireRide(ride, i, data, managers, panels);
    parts.forms.emplace_back(&BuildForm(scene, ride, keeper));
    BuildCameras(scene, ride, keeper, parts);
    // The record is moved away, so it must be complete by now; nothing may read data after this.
    rides->RidingAnimals.push_back(std::move(data));
  }
  holder.SetActive(true);
  parts.handler = rides;
  parts.panel = panels.list;
  return parts;
}

}  // namespace content::zoo
