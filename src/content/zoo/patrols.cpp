/*
 * Turns each patrol spec into a walking keeper with its own route, state machine and caught
 * notice. One detection box is put on the player first; then each patrol builds its waypoints,
 * keeper and states and hands them to an AIController. The cut-scene is a timeline with a single
 * track that switches the notice on and off. With no patrols or no player keeper nothing is built
 * and the result is empty.
 */
#include "content/zoo/patrols.h"

#include <memory>

#include "content/hud_layers.h"
#include "content/models/people_looks.h"
#include "content/ui_kit.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/mesh/model.h"
#include "engine/mesh/person_model.h"
#include "engine/physics/box_collider.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/timeline_asset.h"
#include "engine/timeline/timeline_track.h"
#include "game/ai/ai_actions.h"
#include "game/ai/ai_conditions.h"
#include "game/ai/ai_controller.h"
#include "game/ai/waypoint_route.h"
#include "game/scripting/timeline_events.h"

namespace content::zoo {

using engine::GameObject;
using engine::Scene;

namespace {

constexpr double kCaughtSeconds = 3;

// Patrol -> (noticed) chase -> (close) caught -> (got away) patrol; a lost
// chase patrols again.
struct Machine {
  std::shared_ptr<game::AIState> patrol = std::make_shared<game::AIState>();
  std::shared_ptr<game::AIState> chase = std::make_shared<game::AIState>();
  std::shared_ptr<game::AIState> caught = std::make_shared<game::AIState>();
  // Has no actions or transitions of its own. The controller gets it as RemainInState, so a
  // transition that leads here means staying in the current state.
  std::shared_ptr<game::AIState> remain = std::make_shared<game::AIState>();
};

// Each patrol gets its own machine because speeds and radii are stored in the actions and
// conditions. All the states exist before any transition is written, since patrol and chase point
// at each other.
std::shared_ptr<Machine> MakeMachine(const PatrolSpec& spec) {
  auto m = std::make_shared<Machine>();
  m->patrol->name = "Patrol";
  m->chase->name = "Chase";
  m->caught->name = "Caught";
  m->remain->name = "Remain";
  auto patrolling = std::make_shared<game::PatrolAction>();
  patrolling->PatrolSpeed = spec.patrolSpeed;
  auto look = std::make_shared<game::LookForPlayerCondition>();
  look->viewRadius = spec.viewRadius;
  look->viewAngle = spec.viewAngle;
  look->hearFarRadius = spec.hearFarRadius;
  look->hearCloseRadius = spec.hearCloseRadius;
  m->patrol->Actions = {patrolling};
  // A transition is a condition, the state for true and the state for false: noticing the player
  // starts the chase, otherwise the patrol goes on.
  m->patrol->Transitions = {{look, m->chase, m->remain}};
  auto chasing = std::make_shared<game::ChaseAction>();
  chasing->ChaseSpeed = spec.chaseSpeed;
  auto inRange = std::make_shared<game::ChaseCondition>();
  inRange->ChaseRadius = spec.chaseRadius;
  auto near = std::make_shared<game::TargetCaughtCondition>();
  near->CaughtRadius = spec.caughtRadius;
  m->chase->Actions = {chasing};
  // The chase has two ways out: inRange failing leads to patrol, near holding leads to caught.
  // While the player is in range but not near, both lead to remain and the chase goes on.
  m->chase->Transitions = {{inRange, m->remain, m->patrol}, {near, m->caught, m->remain}};
  m->caught->Actions = {std::make_shared<game::CaughtAction>()};
  // The same near condition is used with its outcomes turned round, so the one caughtRadius both
  // starts the caught state and ends it.
  m->caught->Transitions = {{near, m->remain, m->patrol}};
  return m;
}

// The cut-scene: a notice over the HUD for a few seconds.
game::TimelineController& BuildCaughtScene(Scene& scene, HudLayers& layers, GameObject& keeper,
                                           const PatrolSpec& spec) {
  GameObject& notice = layers.Panel(HudLayer::Dialogs, spec.name + "CaughtPanel", {0.5f, 0.6f}, {0, 0}, {760, 200});
  MakeLabel(scene, notice, "CaughtTitle", "CAUGHT!", {0.5f, 1}, {0, -50}, {700, 70}, 48);
  MakeLabel(scene, notice, "CaughtText", spec.caughtText, {0.5f, 0}, {0, 60}, {720, 60}, 26);
  notice.SetActive(false);
  GameObject& holder = scene.CreateGameObject(spec.name + "CaughtTimeline", &keeper.transform());
  auto asset = std::make_shared<engine::TimelineAsset>();
  asset->name = spec.name + "Caught";
  // The track name is the link to the panel: it must match the name given to Bind below, or the
  // span has nothing to switch.
  asset->AddTrack<engine::ActivationTrack>("Notice").spans.push_back({0, kCaughtSeconds});
  auto* director = holder.AddComponent<engine::PlayableDirector>();
  director->playableAsset = asset;
  director->Bind("Notice", &notice);
  auto* controller = holder.AddComponent<game::TimelineController>();
  controller->SetPlayer = false;
  controller->playableDirector = director;
  return *controller;
}

// Needs at least one waypoint, since the keeper is placed on the first.
game::AIController& BuildPatrol(Scene& scene, HudLayers& layers, const KeeperParts& player, const PatrolSpec& spec) {
  GameObject& route = scene.CreateGameObject(spec.name + "Route");
  auto& waypoints = *route.AddComponent<game::WayPointGenerator>();
  for (std::size_t i = 0; i < spec.waypoints.size(); ++i) {
    GameObject& point = scene.CreateGameObject("Waypoint" + std::to_string(i), &route.transform());
    point.transform().SetPosition(spec.waypoints[i].at);
    point.AddComponent<game::WaypointPatrolTimer>()->waitTimer = spec.waypoints[i].wait;
    waypoints.waypoints.emplace_back(&point.transform());
  }
  GameObject& keeper = scene.CreateGameObject(spec.name);
  keeper.transform().SetPosition(spec.waypoints.front().at);
  // Static, so the model is built on the first call and reused for the keepers of later patrols.
  static const engine::Model look = engine::BuildPerson(KeeperLook(false, "Safari"), "ParkKeeper");
  engine::AttachModel(keeper, look);
  GameObject& eyes = scene.CreateGameObject("Eyes", &keeper.transform());
  eyes.transform().SetLocalPosition({0, 1.6f, 0.2f});
  // Has no parent, so the return spot stays put while the keeper walks.
  GameObject& back = scene.CreateGameObject("CaughtReturn");
  back.transform().SetPosition(spec.caughtReturn);

  // The Machine struct ends with this function; the states live on through the pointers given to
  // the controller.
  auto machine = MakeMachine(spec);
  auto& ai = *keeper.AddComponent<game::AIController>();
  ai.CurrentState = machine->patrol;
  ai.RemainInState = machine->remain;
  ai.Waypoints = &waypoints;
  ai.Eyes = &eyes.transform();
  ai.StoppingDistance = 0.4f;
  ai.CaughtReturn = &back.transform();
  ai.m_TimlineController = &BuildCaughtScene(scene, layers, keeper, spec);
  ai.Player = &player.keeper->transform();
  ai.States = {machine->patrol, machine->chase, machine->caught, machine->remain};
  return ai;
}

// What the keeper's sight ray looks for on the player, a little wider than
// the body so the ray meets it first.
void AddDetectionBox(Scene& scene, const KeeperParts& player) {
  GameObject& box = scene.CreateGameObject("PlayerDetectionBox", &player.keeper->transform());
  box.SetTag("PlayerDetectionBox");
  box.transform().SetLocalPosition({0, 0.9f, 0});
  auto* collider = box.AddComponent<engine::BoxCollider>();
  collider->SetIsTrigger(true);
  // Centred 0.9 up, a height of 1.9 spans -0.05 to 1.85, so on flat ground the keeper's eyes at
  // 1.6 are level with the box.
  collider->SetSize({1.3f, 1.9f, 1.3f});
}

}  // namespace

std::vector<engine::Ref<game::AIController>> BuildPatrols(Scene& scene, const ZooSpec& zoo, HudLayers& layers,
                                                          const KeeperParts& keeper) {
  std::vector<engine::Ref<game::AIController>> built;
  if (zoo.patrols.empty() || !keeper.keeper) return built;
  AddDetectionBox(scene, keeper);
  for (const PatrolSpec& spec : zoo.patrols) built.emplace_back(&BuildPatrol(scene, layers, keeper, spec));
  return built;
}

}  // namespace content::zoo
