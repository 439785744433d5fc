// The shower station: a blue pad with a tub and a stand-in of the enclosure's
// animal. Stepping on the pad opens the close-up: the shower camera, the
// instruction box with the step texts and bars, Continue and LEAVE, and the
// shower-and-sponge tool the player drags over the four touch points on the
// animal (each fills while the tool stays on it). A finished bath reports the
// shower to the quests.
#include <array>

#include "content/models/species_models.h"
#include "content/sounds/sound_library.h"
#include "content/trigger_volume.h"
#include "content/ui_kit.h"
#include "content/zoo/stations/care_station_parts.h"
#include "content/zoo/stations/station_builders.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/fx/particle_system.h"
#include "engine/math/rotation.h"
#include "engine/mesh/model.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/care/animal_shower_manager.h"
#include "game/care/drag_interactions.h"
#include "game/care/random_task_assigner.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/player/player_control.h"
#include "game/scripting/trigger_events.h"
#include "game/session/game_manager.h"
#include "game/zoo/game_progress_manager.h"

namespace content::zoo {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

constexpr engine::Color kShower{0.25f, 0.6f, 0.95f, 1};
constexpr engine::Color kFoam{1, 1, 1, 0.9f};
constexpr engine::Color kWater{0.55f, 0.8f, 1, 0.8f};
// Ties the tool to what reacts to it: the tool carries this tag, and the touch points and the drop
// zone list it as the one they respond to.
constexpr const char* kToolTag = "ShowerTool";
// Where on the animal the tool is rubbed: back, neck, flank, rump.
constexpr std::array<Vector3, 4> kTouchPoints{{{0, 1.3f, 0}, {0, 1.35f, 0.8f}, {0.45f, 0.9f, 0}, {0, 1.1f, -0.8f}}};

// Makes an emitter that is silent until its rate is raised. Particles live 1.2 seconds, so without
// gravity they travel 1.2 times the speed: 3.6 units at speed 3, but only 0.048 at 0.04. A
// negative gravity makes them rise.
engine::ParticleSystem& Spray(engine::Scene& scene, GameObject& parent, const std::string& name, Vector3 at,
                              engine::Color color, float speed, float gravity) {
  GameObject& go = scene.CreateGameObject(name, &parent.transform());
  go.transform().SetLocalPosition(at);
  auto* p = go.AddComponent<engine::ParticleSystem>();
  p->main.startLifetime = 1.2f;
  p->main.startSpeed = speed;
  p->main.startSize = 0.12f;
  p->main.startColor = color;
  p->main.gravityModifier = gravity;
  // In world space the particles already in the air stay behind when the tool is dragged on,
  // rather than moving with it.
  p->main.simulationSpace = engine::ParticleSimulationSpace::World;
  p->emission.rateOverTime = 0;  // the activity turns them up
  p->shape.angle = 20;
  p->shape.radius = 0.1f;
  return *p;
}

// Returns the turned spot, not the model, and the touch points and their effects become its
// children. The quarter turn lays the animal's length across the view: the neck point, 0.8 along
// the animal's z, ends up 0.8 along the station's x, and the flank point at x 0.45 faces the
// camera.
GameObject& BuildAnimal(StationContext& context, GameObject& root) {
  engine::Scene& scene = context.scene;
  GameObject& spot = scene.CreateGameObject("ShowerAnimal", &root.transform());
  spot.transform().SetLocalPosition({0, 0.1f, 1.6f});
  spot.transform().SetLocalRotation(engine::Euler({0, 90, 0}));
  // A species without a model leaves the spot empty, but the spot itself still exists, so the
  // touch points can be attached all the same.
  if (const engine::Model* model = SpeciesModel(context.enclosureSpec.species)) engine::AttachModel(spot, *model);
  MakeShape(scene, "ShowerTub", Shape::Cylinder, {0, 0.05f, 1.6f}, {3.2f, 0.1f, 3.2f}, {0.85f, 0.9f, 0.95f, 1},
            &root.transform());
  return spot;
}

// The tool rests on a stand beside the tub and glides back there when let go.
GameObject& BuildTool(StationContext& context, GameObject& root, game::AnimalShowerManager& shower) {
  engine::Scene& scene = context.scene;
  GameObject& tool = scene.CreateGameObject("ShowerAndSponge", &root.transform());
  tool.SetTag(kToolTag);
  tool.transform().SetLocalPosition({-1.4f, 1.3f, 1.3f});
  tool.AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
  tool.GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
  // Kinematic, so gravity and collisions do not move the tool; its position is left to the
  // dragging.
  tool.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  GameObject& head = MakeShape(scene, "Shower", Shape::Cylinder, {0, 0, 0}, {0.3f, 0.08f, 0.3f}, {0.7f, 0.72f, 0.78f, 1},
                               &tool.transform());
  MakeShape(scene, "ShowerHandle", Shape::Cylinder, {0, 0.2f, 0}, {0.06f, 0.25f, 0.06f}, {0.5f, 0.52f, 0.58f, 1},
            &head.transform());
  GameObject& sponge = MakeShape(scene, "Sponge", Shape::Box, {0, 0, 0}, {0.34f, 0.18f, 0.24f}, {1, 0.85f, 0.2f, 1},
                                 &tool.transform());
  // The sponge occupies the same place as the shower head, so only one of them should show at a
  // time; the tool starts out as the shower. The handle is a child of the head and is hidden along
  // with it.
  sponge.SetActive(false);
  shower.Shower = &head;
  shower.Sponge = &sponge;
  // The order carries meaning: entries 0 and 1 are water, fast and falling, while 2 and 3 are
  // foam, slow and drifting slightly upwards.
  for (int i = 0; i < 4; ++i)
    shower.WaterHoseParticle.emplace_back(&Spray(scene, tool, "ToolParticles" + std::to_string(i), {0, -0.1f, 0},
                                                 i < 2 ? kWater : kFoam, i < 2 ? 3.0f : 0.5f, i < 2 ? 1.0f : -0.05f));
  // Where a dropped tool would settle: out of reach, so the tool is never dropped.
  GameObject& holder = scene.CreateGameObject("ShowerToolHolder", &root.transform());
  holder.transform().SetLocalPosition({0, -20, 0});
  holder.AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* zone = holder.AddComponent<game::Dropper>();
  zone->TriggerTags = {kToolTag};
  zone->DropPos = &holder.transform();
  auto* drag = tool.AddComponent<game::DragObject>();
  drag->DropZone = zone;
  // The bound flag is the only difference between these two listeners: pressing the tool passes
  // true and letting go passes false, so the particle state follows the finger.
  drag->OnDown.AddListener(Ref<game::AnimalShowerManager>(&shower), &game::AnimalShowerManager::ShowerParticleState, true);
  drag->OnUP.AddListener(Ref<game::AnimalShowerManager>(&shower), &game::AnimalShowerManager::ShowerParticleState, false);
  tool.SetActive(false);
  return tool;
}

// The index i is the link between the parts of a touch point: it is bound into the UseItem calls
// and is also the point's place in TriggerPoints, Bubbles and WaterTrickle. BuildControls adds the
// matching TriggerSliders with a fixed count of 4, so a fifth point would need a fifth bar there.
void BuildTouchPoints(StationContext& context, GameObject& animal, game::AnimalShowerManager& shower) {
  engine::Scene& scene = context.scene;
  for (int i = 0; i < static_cast<int>(kTouchPoints.size()); ++i) {
    const std::string n = std::to_string(i);
    GameObject& point = MakeShape(scene, "TouchPoint" + n, Shape::Sphere, kTouchPoints[i], {0.22f, 0.22f, 0.22f},
                                  {0.6f, 0.9f, 1, 0.7f}, &animal.transform());
    auto* sphere = point.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.6f);
    sphere->SetIsTrigger(true);
    auto* contact = point.AddComponent<game::TriggerEvents>();
    contact->TriggerTags = {kToolTag};
    // Entering and staying make the same call, so the first contact counts at once and holding the
    // tool still goes on counting, with no need to leave the point and come back.
    contact->EnterEvent.AddListener(Ref<game::AnimalShowerManager>(&shower), &game::AnimalShowerManager::UseItem, i);
    contact->StayEvent.AddListener(Ref<game::AnimalShowerManager>(&shower), &game::AnimalShowerManager::UseItem, i);
    point.SetActive(false);
    shower.TriggerPoints.emplace_back(&point);
    // Foam clings: it barely moves and hardly rises.
    shower.Bubbles.emplace_back(&Spray(scene, animal, "Foam" + n, kTouchPoints[i], kFoam, 0.04f, -0.005f));
    // The core is not stored in any list; it can be reached only as a child of the foam emitter
    // just added, so that parent link has to stay.
    Spray(scene, shower.Bubbles.back()->gameObject(), "FoamCore" + n, {0, 0, 0}, kFoam, 0.02f, 0);
    shower.WaterTrickle.emplace_back(&Spray(scene, animal, "Trickle" + n, kTouchPoints[i], kWater, 0.2f, 1));
  }
  // The two bursts start from the same point above the animal and differ only in colour, with
  // green at 0.4 for the first and 0.7 for the second.
  for (int i = 0; i < 2; ++i)
    shower.ConfettiBlast.emplace_back(&Spray(scene, animal, "Confetti" + std::to_string(i), {0, 2.2f, 0},
                                             {1, 0.4f + 0.3f * i, 0.3f, 1}, 3, 0.5f));
  shower.SparkleShine = &Spray(scene, animal, "Sparkle", {0, 1.4f, 0}, {1, 0.95f, 0.5f, 1}, 0.4f, -0.1f);
}

engine::Slider& Bar(engine::Scene& scene, GameObject& parent, const std::string& name, const std::string& label,
                    engine::Vector2 at, engine::Vector2 size) {
  GameObject& bar = MakePanel(scene, parent, name, {0.5f, 1}, at, size, {0.2f, 0.22f, 0.28f, 0.95f});
  MakeLabel(scene, bar, name + "Label", label, {0.5f, 0.5f}, {0, 0}, size, 20);
  auto* slider = bar.AddComponent<engine::Slider>();
  // The bar only displays progress; if it were interactable, the player could drag it full without
  // washing the animal.
  slider->interactable = false;
  return *slider;
}

// Fills the manager's on-screen fields and returns the layer, which Wire uses both to open and
// close the bath and as the sign that one is running.
GameObject& BuildControls(StationContext& context, game::AnimalShowerManager& shower) {
  engine::Scene& scene = context.scene;
  const std::string& animal = context.enclosureSpec.animal;
  GameObject& layer = MakeControlsLayer(context, animal + "ShowerControls");
  GameObject& box = MakePanel(scene, layer, animal + "ShowerInstructions", {0.5f, 1}, {0, -140}, {560, 150});
  shower.InstructionBox = &box;
  shower.InstructionText = &MakeLabel(scene, box, "ShowerInstructionText", "", {0.5f, 1}, {0, -40}, {540, 60}, 30);
  // Centres the four bars in the box: x comes to -195, -65, 65 and 195, and with a width of 110
  // that leaves gaps of 20. The row is 500 wide in a box of 560, so a fifth bar would not fit at
  // this spacing.
  for (int i = 0; i < 4; ++i)
    shower.TriggerSliders.emplace_back(&Bar(scene, box, "TouchPointBar" + std::to_string(i), "",
                                            {-195.0f + 130.0f * static_cast<float>(i), -110}, {110, 16}));
  // The water and foam bars lie exactly on top of each other, so they can be read only if one is
  // shown at a time.
  shower.ShowerBar = &Bar(scene, layer, animal + "ShowerBar", "WATER", {0, -250}, {420, 34});
  shower.BubbleBar = &Bar(scene, layer, animal + "BubbleBar", "FOAM", {0, -250}, {420, 34});
  shower.Continue = &MakeButton(scene, layer, animal + "ShowerContinue", "CONTINUE", {0.5f, 0}, {0, 110}, {260, 90});
  shower.Continue->gameObject().SetActive(false);
  // Has to start hidden: the pad's listener returns early while this layer is active, so a visible
  // layer would keep the bath from ever opening.
  layer.SetActive(false);
  return layer;
}

// Water has a source of its own with a fixed clip, so that short effects played on the other
// source need not replace it. The effect clips carry no labels in the list and are told apart by
// position, so keep their order.
void BuildSounds(engine::Scene& scene, GameObject& root, game::AnimalShowerManager& shower) {
  GameObject& sounds = scene.CreateGameObject("ShowerSounds", &root.transform());
  shower.ShowerAudio = sounds.AddComponent<engine::AudioSource>();
  shower.ShowerAudio->clip = Sound("Water");
  shower.SFX_Audio = scene.CreateGameObject("ShowerEffects", &root.transform()).AddComponent<engine::AudioSource>();
  shower.SFX_Clips = {Sound("Click"), Sound("Coin"), Sound("Confetti"), Sound("Brush")};
}

// On the pad: the keeper stops, the close-up opens; the end (or LEAVE)
// closes it, gives the controls back and reports the bath.
void Wire(StationContext& context, GameObject& root, GameObject& controls, GameObject& camera,
          game::AnimalShowerManager& shower) {
  // The listeners outlive this call, so they hold Refs that can be tested before use instead of
  // the references passed in. The tool is read from the manager here, which means BuildTool's
  // result must already be stored in it.
  Ref<game::AnimalShowerManager> showerRef(&shower);
  Ref<GameObject> controlsRef(&controls), cameraRef(&camera), tool(shower.ShowerAndSponge);
  Ref<game::GameProgressManager> zoo = context.zoo;
  Ref<game::AnimalEnlosureObjects> enclosure(&context.enclosure);
  // Shared by the finished bath and the LEAVE button, so both undo the same things. Each object is
  // tested first, and hiding one that is already hidden does no harm.
  auto close = [controlsRef, cameraRef, tool] {
    for (const Ref<GameObject>& go : {controlsRef, cameraRef, tool})
      if (go) go->SetActive(false);
    if (game::GameManager* gm = game::GameManager::Instance()) gm->SetControlls(true);
  };
  auto& pad = MakeTriggerVolume(context.scene, "ShowerTrigger", root, {0, 1.5f, -0.6f}, {3.2f, 3, 3.2f});
  pad.EnterEvent.AddListener([showerRef, controlsRef, zoo] {
    // Besides missing objects, this catches the keeper entering the volume again during a bath,
    // which would otherwise call Initialize a second time and restart it.
    if (!showerRef || !controlsRef || controlsRef->ActiveSelf()) return;
    if (zoo) {
      zoo->PathActive(false);
      zoo->ActivateHoverboard(false);
    }
    // Every way out has to undo this, or the player stays unable to move; close does so with the
    // matching call that passes true.
    if (game::GameManager* gm = game::GameManager::Instance()) gm->SetControlls(false);
    // The layer is shown first, so that Initialize runs with the instruction box, bars and buttons
    // already inside an active layer.
    controlsRef->SetActive(true);
    showerRef->Initialize();
  });
  shower.OnShowerActivityComplete.AddListener(close);
  // Only the completion event reports to the quests. LEAVE runs close alone, so a bath broken off
  // early does not count as a shower.
  shower.OnShowerActivityComplete.AddListener([zoo, enclosure] {
    if (game::RandomTaskAssigner* quests = ZooQuests(zoo))
      quests->ShoweringTaskComplete(EnclosureNumber(zoo, enclosure.Get()));
  });
  // Made here and not with the other controls because it needs close. It sits to the right of
  // CONTINUE at the same height, so both can be visible together.
  MakeButton(context.scene, controls, context.enclosureSpec.animal + "ShowerLeave", "LEAVE", {0.5f, 0}, {250, 110},
             {180, 80})
      .onClick.AddListener(close);
}

}  // namespace

// The order of the steps matters: the manager comes first because the builders fill its fields,
// the animal comes before the touch points that hang on it, and Wire comes last because it needs
// the finished tool, controls and camera.
void BuildShowerStation(StationContext& context) {
  engine::Scene& scene = context.scene;
  GameObject& root = MakeStationRoot(context, "AnimalShowerStation");
  MakeStationPad(context, root, kShower);
  MakeFloatingIcon(scene, root, "ShowerSign", 3.2f, kShower, Shape::Cylinder);
  auto* shower = root.AddComponent<game::AnimalShowerManager>();
  shower->EnclosureTitle = context.enclosureSpec.title;
  shower->ShowerIncrementRate = 6;
  shower->BubblesIncrementrate = 6;
  GameObject& animal = BuildAnimal(context, root);
  shower->ShowerAndSponge = &BuildTool(context, root, *shower);
  BuildTouchPoints(context, animal, *shower);
  GameObject& camera = scene.CreateGameObject("ShowerCamera", &root.transform());
  // Square to the animal's side, so every touch point and the resting tool
  // lie about one depth away: the dragged tool meets them.
  camera.transform().SetLocalPosition({0, 2.6f, -2.0f});
  // The direction is the target minus the camera's position: from (0, 2.6, -2) it leads to (0,
  // 1.2, 1.6), the middle of the animal, looking down by about 21 degrees. If the camera moves,
  // this vector has to be worked out again.
  camera.transform().SetLocalRotation(engine::LookRotation(Vector3(0, -1.4f, 3.6f)));
  camera.AddComponent<engine::VirtualCamera>()->priority = 40;
  // Starts off so that the shower view does not compete with the normal one before a bath; close
  // returns it to this state.
  camera.SetActive(false);
  shower->ShowerCamera = &camera;
  GameObject& controls = BuildControls(context, *shower);
  BuildSounds(scene, root, *shower);
  Wire(context, root, controls, camera, *shower);
  context.enclosure.AnimalShowerStation = &root;
}

}  // namespace content::zoo
