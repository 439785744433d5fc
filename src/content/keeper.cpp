#include "content/keeper.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "content/frontend/catalogue.h"
#include "content/layers.h"
#include "content/models/people_looks.h"
#include "content/models/wardrobe_garments.h"
#include "content/shapes.h"
#include "game/player/grounding_weight_relay.h"
#include "game/player/state_ik.h"
#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/impulse_source.h"
#include "engine/camera/orbit_camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/fx/material.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/ik/body_ik.h"
#include "engine/ik/foot_grounder.h"
#include "engine/ik/look_at_ik.h"
#include "engine/mesh/person_model.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/session/game_manager.h"
#include "game/customization/customiztion_items_on_player.h"
#include "game/player/camera_manager.h"
#include "game/player/camera_target_set_player.h"
#include "game/player/character_controller.h"
#include "game/player/controller_input_manager.h"
#include "game/player/grounder.h"
#include "game/player/locomotion_animator.h"
#include "game/player/path_manager.h"
#include "game/player/player_teleport.h"
#include "game/core/speed_parameters.h"
#include "game/player/vanish_effect.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector3;

namespace {


// Keeps the keeper's body still until ground lies under it: the environment
// scene is added a few frames after the gameplay scene, and a body that fell
// meanwhile would start inside the floor (the navigation mesh follows the
// environment's arrival by itself). Started on enable, because
// GameManager switches the keeper off and on during its first frame.
class GroundHold : public engine::Component {
 public:
  void OnEnable() override {
    if (!released_) StartRoutine(HoldUntilGround());
  }

 private:
  static constexpr float kPatience = 5;  // seconds before saying the spawn is wrong

  engine::Routine HoldUntilGround() {
    const double since = engine::Time::ElapsedTime();
    bool warned = false;
    while (!GroundBelow()) {
      if (!warned && engine::Time::ElapsedTime() - since > kPatience) {
        warned = true;
        const Vector3 p = transform().Position();
        char where[96];
        std::snprintf(where, sizeof where, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
        engine::Log::Warning(std::string("Keeper: no ground under ") + where + "; it stays where it is");
      }
      co_await engine::WaitForFixedStep{};
    }
    released_ = true;
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
  }
  bool GroundBelow() const {
    const Vector3 origin = transform().Position() + Vector3{0, 1, 0};
    return engine::Physics::Raycast(origin, engine::Vectors::down, 3, engine::LayerMask::Of(kGroundLayer),
                                    engine::QueryTriggerInteraction::Ignore);
  }

  bool released_ = false;
};

// The wardrobe's items on one look of the keeper, each garment split over the
// body's parts so it walks with the limbs; an item shows while it is worn.
void DressFromWardrobe(Scene& scene, GameObject& look, bool female, const engine::MaterialPtr& material) {
  static const std::optional<frontend::Catalogue> catalogue = frontend::ReadCatalogue();
  engine::Transform* model = look.transform().Find("Model");
  if (!catalogue || !model) return;
  const frontend::Wardrobe& wardrobe = female ? catalogue->female : catalogue->male;
  for (const auto* group : {&wardrobe.hair, &wardrobe.outfitTop, &wardrobe.outfitBottom, &wardrobe.shoes,
                            &wardrobe.accessories})
    for (const frontend::CatalogueItem& entry : *group) {
      std::optional<engine::Wearable> garment = GarmentOf(entry);
      if (!garment || !entry.look) continue;
      auto item = std::make_shared<game::CustomizationItem>();
      item->ItemID = entry.id;
      item->ItemName = entry.name;
      item->ItemType = entry.type;
      for (GameObject* worn : PutOn(scene, *model, entry.name, *garment, entry.look->color, material))
        worn->AddComponent<game::CustomiztionItemsOnPlayer>()->Item = item;
    }
}

// One look of the keeper, drawn as a made-in-code person with a material of
// its own, so the teleport dissolve fades the keeper and nothing else.
GameObject& BuildModel(Scene& scene, Transform& parent, const char* name, bool female,
                       std::vector<engine::MaterialPtr>& materials) {
  static const engine::Model femaleModel = engine::BuildPerson(KeeperLook(true), "KeeperFemale");
  static const engine::Model maleModel = engine::BuildPerson(KeeperLook(false), "KeeperMale");
  GameObject& model = scene.CreateGameObject(name, &parent);
  auto* animator = model.AddComponent<engine::Animator>();
  animator->SetAvatar(name);
  animator->applyRootMotion = false;
  engine::MaterialPtr material = engine::Material::Create(std::string("Keeper") + name, {1, 1, 1, 1});
  materials.push_back(material);
  engine::AttachModel(model, female ? femaleModel : maleModel, {1, 1, 1}, material);
  DressFromWardrobe(scene, model, female, material);
  // Body IK: hands and feet reach the spots of actions, the head turns toward
  // the camera, the feet stand on uneven ground.
  model.AddComponent<engine::BodyIK>();
  model.AddComponent<engine::LookAtIK>();
  model.AddComponent<engine::FootGrounder>()->groundLayers = engine::LayerMask::Of(kGroundLayer);
  model.AddComponent<game::LookAtIKHandler>();
  return model;
}

// The look-at turns toward the main camera once it exists.
void AimLooksAtCamera(const KeeperParts& parts) {
  for (const auto& look : {parts.female, parts.male}) {
    look->GetComponent<engine::LookAtIK>()->target = &parts.camera->transform();
    look->GetComponent<game::LookAtIKHandler>()->camera = parts.camera;
  }
}

// Five rays: the centre and a cross inside the capsule's radius.
std::shared_ptr<game::Grounder> KeeperGrounder() {
  auto grounder = std::make_shared<game::Grounder>();
  grounder->GroundCheckOffset = {{0, 0, 0}, {0.2f, 0, 0}, {-0.2f, 0, 0}, {0, 0, 0.2f}, {0, 0, -0.2f}};
  return grounder;
}

GameObject& BuildBody(Scene& scene, Vector3 spawn,
                      const std::shared_ptr<const engine::AnimatorController>& locomotion) {
  GameObject& keeper = scene.CreateGameObject("Keeper");
  keeper.SetTag("Player");
  keeper.SetLayer(kPlayerLayer);
  keeper.transform().SetPosition(spawn);
  keeper.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* capsule = keeper.AddComponent<engine::CapsuleCollider>();
  capsule->SetCenter({0, 0.9f, 0});
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.8f);
  keeper.AddComponent<engine::Animator>()->SetController(locomotion);
  keeper.AddComponent<GroundHold>();
  return keeper;
}

game::CharacterController& BuildController(GameObject& keeper, engine::Animator& model,
                                           std::shared_ptr<const game::Grounder> grounder) {
  auto* controller = keeper.AddComponent<game::CharacterController>();
  controller->m_Character = &model;
  controller->m_Grounder = std::move(grounder);
  controller->GroundMask = engine::LayerMask::Of(kGroundLayer);
  // Fences and walls stop the walk before the body presses into them.
  controller->ForwardMask = engine::LayerMask::Of(kGroundLayer);
  controller->ForwarCastHeight = 0.5f;
  controller->ForwarCastDistance = 0.6f;
  return *controller;
}

engine::OrbitCamera& Orbit(Scene& scene, Transform& group, const std::string& name, Transform& pivot,
                           float scale) {
  auto* orbit = scene.CreateGameObject(name, &group).AddComponent<engine::OrbitCamera>();
  orbit->follow = &pivot;
  orbit->topOrbit = {4 * scale, 3.5f * scale};
  orbit->middleOrbit = {2 * scale, 5 * scale};
  orbit->bottomOrbit = {0.4f * scale, 3 * scale};
  return *orbit;
}

// The main camera, the walking and hovering orbits around a pivot above the
// keeper, and one form camera per playable model.
void BuildCameraRig(Scene& scene, KeeperParts& parts, Vector3 spawn) {
  GameObject& main = scene.CreateGameObject("Main Camera");
  main.SetTag("MainCamera");
  main.transform().SetPosition(spawn + Vector3{0, 3.5f, -5});
  parts.camera = main.AddComponent<engine::Camera>();
  auto* director = main.AddComponent<engine::CameraDirector>();

  Transform& pivot = scene.CreateGameObject("FollowTarget", &parts.keeper->transform()).transform();
  pivot.SetLocalPosition({0, 1.5f, 0});

  GameObject& rigObject = scene.CreateGameObject("CameraRig");
  GameObject& walking = scene.CreateGameObject("StateCamDefault", &rigObject.transform());
  GameObject& hovering = scene.CreateGameObject("HoveringStateCamera", &rigObject.transform());
  engine::OrbitCamera& walkOrbit = Orbit(scene, walking.transform(), "WalkOrbit", pivot, 1);
  engine::OrbitCamera& hoverOrbit = Orbit(scene, hovering.transform(), "HoverOrbit", pivot, 1.3f);
  hovering.SetActive(false);

  auto* rig = rigObject.AddComponent<game::CameraManager>();
  rig->CameraBrain = director;
  rig->FollowTarget = &pivot;
  rig->StateCamDefault = &walking;
  rig->HoveringStateCamera = &hovering;
  rig->MainCamera = {&walkOrbit, &hoverOrbit};
  rig->DefaultCameraShaker = rigObject.AddComponent<engine::ImpulseSource>();
  GameObject& forms = scene.CreateGameObject("FormCams", &rigObject.transform());
  // One per character of the selection screen (0 and 2 female, 1 and 3 male).
  for (const char* name : {"FemaleCam", "MaleCam", "FemaleCam2", "MaleCam2"}) {
    GameObject& cam = scene.CreateGameObject(name, &forms.transform());
    auto* virtualCamera = cam.AddComponent<engine::VirtualCamera>();
    virtualCamera->priority = 5;
    cam.AddComponent<game::CameraTargetSetPlayer>();
    rig->MainCams.emplace_back(virtualCamera);
  }
  parts.rig = rig;
}

void BuildGuidance(Scene& scene, KeeperParts& parts, std::vector<engine::MaterialPtr> female,
                   std::vector<engine::MaterialPtr> male) {
  GameObject& services = scene.CreateGameObject("PlayerServices");
  auto* paths = services.AddComponent<game::PathManager>();
  paths->pathMaterial = engine::Material::Create("PathLine", {1, 0.85f, 0.2f, 0.9f});
  paths->m_PlayerNode = &parts.keeper->transform();
  paths->pathOffset = 0.1f;
  paths->pathWidth = 0.6f;
  parts.paths = paths;

  auto* teleport = services.AddComponent<game::PlayerTeleportControlller>();
  teleport->Player = &parts.keeper->transform();
  teleport->EffectSpeed = 5;
  teleport->VanishData = {0, 1, 1.2f};
  teleport->VisibleData = {1, 0.1f, -0.2f};
  teleport->PlayerMaterialsFemale = std::move(female);
  teleport->PlayerMaterialsMale = std::move(male);
  parts.teleport = teleport;
  services.AddComponent<game::VanishEffect>()->Player = &parts.keeper->transform();
}

}  // namespace

KeeperParts BuildKeeper(Scene& scene, Vector3 spawn) {
  KeeperParts parts;
  std::shared_ptr<const engine::AnimatorController> locomotion = game::MakeLocomotionController();
  GameObject& keeper = BuildBody(scene, spawn, locomotion);
  parts.keeper = &keeper;
  // The leaning model holds both playable looks; GameManager shows one.
  GameObject& model = scene.CreateGameObject("Model", &keeper.transform());
  auto* modelAnimator = model.AddComponent<engine::Animator>();
  modelAnimator->applyRootMotion = false;
  std::vector<engine::MaterialPtr> femaleMaterials, maleMaterials;
  parts.female = &BuildModel(scene, model.transform(), "Female", true, femaleMaterials);
  parts.male = &BuildModel(scene, model.transform(), "Male", false, maleMaterials);

  parts.locomotion = locomotion;
  parts.grounder = KeeperGrounder();
  parts.controller = &BuildController(keeper, *modelAnimator, parts.grounder);
  parts.input = keeper.AddComponent<game::ControllerInputManager>();
  BuildCameraRig(scene, parts, spawn);
  AimLooksAtCamera(parts);
  keeper.AddComponent<game::GroundingWeightRelay>();
  BuildGuidance(scene, parts, std::move(femaleMaterials), std::move(maleMaterials));
  return parts;
}

void FillGameManager(game::GameManager& gm, const KeeperParts& parts) {
  gm.Player = parts.keeper->GetComponent<engine::Animator>();
  gm.Character_Controller = parts.controller.Get();
  // Indexed by the "Character" the selection screen stored: the two bought
  // characters walk the zoo in the female and male looks.
  gm.PlayableCharacters = {parts.female, parts.male, parts.female, parts.male};
  gm.PlayableCharControllers = {parts.locomotion, parts.locomotion, parts.locomotion, parts.locomotion};
  game::SpeedParameters human;
  human.name = "Human";
  gm.CharacterSpeed = {human};
  gm.DefaultGrounder = parts.grounder;
}

}  // namespace content
