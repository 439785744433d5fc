/*
 * Builds one water fight when the zoo has a spray game: a pad with a trigger, the visitor, a
 * wandering aim, the gun with its two gauges, and a camera. All of it is created up front, with
 * the controls layer, the camera and the aim marker hidden. Entering the trigger shows these
 * three, takes the normal controls from the keeper, offers the "Pee" touch button and restarts the
 * gun. One shared closing listener reverses this, whether the keeper leaves, wins or fails.
 */
#include "content/zoo/spray_game.h"

#include "content/models/model_objects.h"
#include "content/shapes.h"
#include "content/sounds/sound_library.h"
#include "content/trigger_volume.h"
#include "content/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input_system.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/care/spray_gun.h"
#include "game/core/wallet.h"
#include "game/scripting/trigger_events.h"
#include "game/session/game_manager.h"

namespace content::zoo {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// The visitor is put on this layer and the gun's mask is built from it, so both uses have to stay
// the same value.
constexpr int kTargetLayer = 13;
constexpr int kSoakedReward = 50;
constexpr engine::Color kWater{0.45f, 0.75f, 1, 0.9f};

// The only state is a looping Idle. Hit and Dodge are declared so that they can be set on the
// visitor's animator, but no transition here depends on them.
std::shared_ptr<const engine::AnimatorController> TargetController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "SprayTarget";
  c->parameters = {{"Hit", engine::AnimatorParameterType::Bool}, {"Dodge", engine::AnimatorParameterType::Bool}};
  c->states = {{.name = "Idle", .length = 1, .loop = true}};
  return c;
}

// Particles are simulated in world space, so drops already in flight do not follow the emitter
// when it moves. The gun's stream uses speed 9 and rate 60: with a lifetime of 0.8 a drop covers
// about 7 units, enough for the visitor about 4.4 ahead of the nozzle, and about 48 drops are
// alive at once.
engine::ParticleSystem& Jet(engine::Scene& scene, GameObject& parent, const std::string& name, float speed, int rate) {
  GameObject& go = scene.CreateGameObject(name, &parent.transform());
  auto* p = go.AddComponent<engine::ParticleSystem>();
  p->main.startLifetime = 0.8f;
  p->main.startSpeed = speed;
  p->main.startSize = 0.1f;
  p->main.startColor = kWater;
  p->main.gravityModifier = 0.3f;
  p->main.simulationSpace = engine::ParticleSimulationSpace::World;
  p->emission.rateOverTime = static_cast<float>(rate);
  p->shape.angle = 4;
  p->shape.radius = 0.03f;
  p->Stop();
  return *p;
}

// A slider used purely as a display: it takes no input, and its range of 0 to 1 means a value is a
// fraction of the full bar.
engine::Slider& Gauge(engine::Scene& scene, GameObject& layer, const std::string& name, const std::string& label,
                      engine::Vector2 at) {
  GameObject& bar = MakePanel(scene, layer, name, {0.5f, 1}, at, {300, 32}, {0.2f, 0.22f, 0.28f, 0.95f});
  MakeLabel(scene, bar, name + "Label", label, {0.5f, 0.5f}, {0, 0}, {300, 32}, 20);
  auto* slider = bar.AddComponent<engine::Slider>();
  slider->interactable = false;
  slider->SetRange(0, 1);
  return *slider;
}

}  // namespace

void BuildSprayGame(engine::Scene& scene, const ZooSpec& zoo, HudLayers& layers, const ZooManagers& managers) {
  // The later uses of zoo.sprayGame rely on this return, since the entry is optional.
  if (!zoo.sprayGame) return;
  GameObject& root = scene.CreateGameObject("SprayGame");
  root.transform().SetPosition(zoo.sprayGame->at);
  MakeShape(scene, "SprayPad", Shape::Cylinder, {0, 0.05f, 0}, {2.4f, 0.1f, 2.4f}, kWater, &root.transform());
  MakeShape(scene, "SpraySign", Shape::Box, {0, 2.2f, -1.3f}, {1.6f, 0.8f, 0.1f}, kWater, &root.transform());
  // The visitor to soak, a few metres off the pad.
  GameObject& target = MakeVisitor(scene, "SprayTarget", 11, {0, 0, 5}, &root.transform());
  target.SetLayer(kTargetLayer);
  auto* box = target.AddComponent<engine::BoxCollider>();
  // Centre 0.9 and height 1.8 make the box run from the visitor's feet at 0 up to 1.8.
  box->SetCenter({0, 0.9f, 0});
  box->SetSize({0.7f, 1.8f, 0.5f});
  auto* pose = target.AddComponent<engine::Animator>();
  pose->SetController(TargetController());
  GameObject& points = scene.CreateGameObject("SprayAimPoints", &root.transform());
  // These are world positions, hence the added pad position. Only the last point lies within the
  // visitor's box: 1.6 to the side is beyond its half width of 0.35, and 2.2 is above its top at
  // 1.8. The aim therefore has to cross the visitor between misses.
  for (Vector3 p : {Vector3(-1.6f, 1.1f, 5), Vector3(1.6f, 1.1f, 5), Vector3(0, 2.2f, 5), Vector3(0, 0.6f, 5)})
    scene.CreateGameObject("SprayAim", &points.transform()).transform().SetPosition(zoo.sprayGame->at + p);
  // The aim is a ring at the root of the scene (so its local pose is its world pose).
  GameObject& marker = MakeShape(scene, "SprayAimMarker", Shape::Sphere, zoo.sprayGame->at + Vector3(0, 1.2f, 5),
                                 {0.25f, 0.25f, 0.25f}, {1, 0.3f, 0.3f, 0.8f});
  marker.SetActive(false);
  GameObject& nozzle = scene.CreateGameObject("WaterGun", &root.transform());
  nozzle.transform().SetLocalPosition({0.3f, 1.3f, 0.6f});
  MakeShape(scene, "WaterGunBody", Shape::Box, {0, 0, -0.2f}, {0.14f, 0.16f, 0.5f}, {0.95f, 0.4f, 0.1f, 1},
            &nozzle.transform());

  // A transparent layer over the whole screen for the game's own controls.
  GameObject& hud = scene.CreateGameObject("SprayControls", &layers.Canvas().transform());
  layers.Put(hud, HudLayer::Hud);
  hud.AddComponent<engine::UiRect>()->Stretch();
  // The gun sits on the marker, so showing or hiding the marker also switches the object that
  // carries the gun.
  auto* gun = marker.AddComponent<game::GunMechanics>();
  gun->AimPoints = &points.transform();
  gun->PeeParticle = &Jet(scene, nozzle, "WaterStream", 9, 60);
  gun->Impact = &Jet(scene, root, "WaterSplash", 2, 40);
  gun->layerMask = engine::LayerMask::Of(kTargetLayer);
  gun->Target = pose;
  gun->movementDuration = 1.2f;
  gun->waitBeforeMoving = 0.6f;
  gun->Damage = 1.5f;
  gun->AttackAmount = 0.25f;
  gun->AttackGuage = &Gauge(scene, hud, "SprayWaterLeft", "WATER LEFT", {0, -150});
  gun->EnemyDamageGuage = &Gauge(scene, hud, "SpraySoaked", "SOAKED", {0, -190});
  GameObject& aim = MakePanel(scene, hud, "SprayOnTarget", {0.5f, 1}, {0, -236}, {180, 40});
  MakeLabel(scene, aim, "SprayOnTargetText", "ON TARGET", {0.5f, 0.5f}, {0, 0}, {180, 40}, 20);
  gun->CrossHair = aim.GetComponent<engine::Image>();
  gun->offTarget = {0.3f, 0.3f, 0.35f, 0.9f};
  gun->_audioSource = root.AddComponent<engine::AudioSource>();
  gun->BabyAudioSource = target.AddComponent<engine::AudioSource>();
  gun->HitSfx = {Sound("Spray")};
  gun->DodgeSfx = {Sound("Click")};
  gun->BabySfx = {Sound("Confetti")};
  auto* keys = root.AddComponent<game::PeeGun>();
  // Both components drive the same stream, so this has to follow the line that gives the gun its
  // PeeParticle.
  keys->PeeParticle = gun->PeeParticle;
  keys->Aim = &marker.transform();
  keys->AimPoint = gun;

  GameObject& camera = scene.CreateGameObject("SprayCamera", &root.transform());
  // Over the keeper's right shoulder, so the keeper does not hide the visitor.
  camera.transform().SetLocalPosition({0.9f, 1.9f, -0.8f});
  // The direction is the looked-at point minus the camera's place: {0.9, 1.9, -0.8} plus {-0.9,
  // -0.8, 5.8} gives {0, 1.1, 5}, the visitor's chest. Moving the camera means changing this
  // vector too.
  camera.transform().SetLocalRotation(engine::LookRotation(Vector3(-0.9f, -0.8f, 5.8f)));
  camera.AddComponent<engine::VirtualCamera>()->priority = 40;
  camera.SetActive(false);
  MakeLabel(scene, hud, "SprayHint", "HOLD SPRAY (P) WHEN THE RED AIM IS ON THE VISITOR", {0.5f, 0}, {0, 60},
            {760, 40}, 22);

  Ref<GameObject> hudRef(&hud), cameraRef(&camera), markerRef(&marker);
  Ref<game::GunMechanics> gunRef(gun);
  // Copied into three listeners, so it captures Refs by value and tests each one before use. The
  // marker needs its own entry because it is not a child of the pad's root.
  auto close = [hudRef, cameraRef, markerRef] {
    for (const Ref<GameObject>& go : {hudRef, cameraRef, markerRef})
      if (go) go->SetActive(false);
    if (game::GameManager* gm = game::GameManager::Instance()) gm->SetControlls(true);
    engine::World::Get().System<engine::InputSystem>().OfferTouchButton("Pee", false);
  };
  MakeButton(scene, hud, "SprayLeave", "LEAVE", {0.5f, 0}, {0, 140}, {180, 80}).onClick.AddListener(close);
  // Only completion pays. Leaving and failing run just the closing listener.
  gun->OnCompleteEvents.AddListener([] { game::Wallet::Add(game::Currency::Duzivari, kSoakedReward); });
  gun->OnCompleteEvents.AddListener(close);
  gun->OnFailedEvents.AddListener(close);
  auto& trigger = MakeTriggerVolume(scene, "SprayTrigger", root, {0, 1, 0}, {2.4f, 2, 2.4f});
  trigger.EnterEvent.AddListener([hudRef, cameraRef, markerRef, gunRef] {
    // The controls layer being active doubles as the sign that a round is running, so entering the
    // pad again during a round does not restart it.
    if (!hudRef || hudRef->ActiveSelf() || !gunRef) return;
    if (game::GameManager* gm = game::GameManager::Instance()) gm->SetControlls(false);
    engine::World::Get().System<engine::InputSystem>().OfferTouchButton("Pee", true);
    hudRef->SetActive(true);
    cameraRef->SetActive(true);
    markerRef->SetActive(true);
    // Comes after the marker is shown, so the gun restarts on an active object.
    gunRef->Restart();
  });
  hud.SetActive(false);
  (void)managers;
}

}  // namespace content::zoo
