/*
 * Builds the treatment scene of a station: a bay with the animal's model, a tray, a draggable
 * syringe, a target zone and a focus camera, plus a HUD layer with the INJECT button. Stepping on
 * the pad resets the syringe, shows the controls and starts the focus. Reaching the zone sends the
 * syringe to its parked pose, and the button hands over to the drag tool's Injecting. The end of
 * the focus hides the controls; their active state marks a visit in progress, so the pad ignores
 * further entries until then.
 */
#include "content/zoo/stations/treatment.h"

#include "content/models/species_models.h"
#include "content/shapes.h"
#include "content/trigger_volume.h"
#include "content/ui_kit.h"
#include "content/zoo/stations/care_station_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/mesh/model.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "game/care/drag_interactions.h"
#include "game/player/camera_focus.h"
#include "game/scripting/trigger_events.h"

namespace content::zoo {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

constexpr const char* kSyringeTag = "Syringe";

// The pad trigger clears Injected by name on each visit, so the parameter has to be declared here
// under the same spelling.
std::shared_ptr<const engine::AnimatorController> SyringeController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "Syringe";
  c->parameters = {{"Injected", engine::AnimatorParameterType::Bool}};
  c->states = {{.name = "Ready", .length = 1, .loop = true}};
  return c;
}

GameObject& BuildSyringe(engine::Scene& scene, GameObject& parent) {
  GameObject& syringe = scene.CreateGameObject("Syringe", &parent.transform());
  syringe.SetTag(kSyringeTag);
  // Shares x and z with the tray made in BuildTreatment and lies slightly higher, 1.05 against
  // 0.95. Move the two together.
  syringe.transform().SetLocalPosition({-1.1f, 1.05f, 0.9f});
  syringe.transform().SetLocalRotation(engine::Euler({0, 0, 90}));
  MakeShape(scene, "SyringeBarrel", Shape::Cylinder, {0, 0, 0}, {0.08f, 0.16f, 0.08f}, {0.85f, 0.95f, 1, 1},
            &syringe.transform());
  MakeShape(scene, "SyringeNeedle", Shape::Cylinder, {0, -0.22f, 0}, {0.015f, 0.08f, 0.015f}, {0.7f, 0.7f, 0.75f, 1},
            &syringe.transform());
  auto* box = syringe.AddComponent<engine::BoxCollider>();
  box->SetSize({0.2f, 0.5f, 0.2f});
  box->SetIsTrigger(true);
  // Kinematic, so gravity does not pull the syringe off the tray and the drag alone decides where
  // it goes.
  syringe.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  syringe.AddComponent<engine::Animator>()->SetController(SyringeController());
  return syringe;
}

}  // namespace

void BuildTreatment(StationContext& context, GameObject& spot, GameObject& pad) {
  engine::Scene& scene = context.scene;
  GameObject& bay = scene.CreateGameObject("TreatmentBay", &spot.transform());
  GameObject& animal = scene.CreateGameObject("TreatmentAnimal", &bay.transform());
  animal.transform().SetLocalPosition({0, 0.1f, 2});
  animal.transform().SetLocalRotation(engine::Euler({0, 90, 0}));
  if (const engine::Model* model = SpeciesModel(context.enclosureSpec.species)) engine::AttachModel(animal, *model);
  MakeShape(scene, "TreatmentTray", Shape::Box, {-1.1f, 0.95f, 0.9f}, {0.6f, 0.06f, 0.4f}, {0.8f, 0.8f, 0.82f, 1},
            &bay.transform());
  MakeShape(scene, "TreatmentTrayStand", Shape::Cylinder, {-1.1f, 0.47f, 0.9f}, {0.08f, 0.47f, 0.08f},
            {0.5f, 0.5f, 0.55f, 1}, &bay.transform());
  GameObject& syringe = BuildSyringe(scene, bay);
  // The spot on the flank the syringe goes to; entering it parks the tool there.
  GameObject& dest = MakeShape(scene, "TreatmentSpot", Shape::Sphere, {0, 1.0f, 1.55f}, {0.3f, 0.3f, 0.3f},
                               {1, 0.4f, 0.4f, 0.7f}, &bay.transform());
  auto* zone = dest.AddComponent<engine::BoxCollider>();
  zone->SetSize({1.5f, 1.5f, 1.5f});
  zone->SetIsTrigger(true);
  auto* reach = dest.AddComponent<game::TriggerEvents>();
  // Limits the zone to the syringe, so the keeper or an animal touching it does not count as
  // reaching the spot.
  reach->TriggerTags = {kSyringeTag};
  GameObject& park = scene.CreateGameObject("TreatmentSyringeParked", &bay.transform());
  park.transform().SetLocalPosition({0, 1.05f, 1.35f});
  park.transform().SetLocalRotation(engine::Euler({90, 0, 0}));

  GameObject& camera = scene.CreateGameObject("TreatmentCamera", &bay.transform());
  camera.transform().SetLocalPosition({0, 2.3f, -1.4f});
  // From (0, 2.3, -1.4) this direction passes through (0, 1.1, 1.8), between the target spot at z
  // 1.55 and the animal at z 2. Moving the camera means working out the direction again.
  camera.transform().SetLocalRotation(engine::LookRotation(Vector3(0, -1.2f, 3.2f)));
  auto* view = camera.AddComponent<engine::VirtualCamera>();
  camera.SetActive(false);
  auto* focus = bay.AddComponent<game::CameraFocus>();
  focus->VirtualCameraFocus = view;
  focus->EndManually = true;
  focus->Priority = 40;

  GameObject& controls = MakeControlsLayer(context, context.enclosureSpec.animal + "TreatmentControls");
  engine::Button& inject =
      MakeButton(scene, controls, context.enclosureSpec.animal + "InjectButton", "INJECT", {0.5f, 0}, {0, 110}, {240, 90});
  inject.gameObject().SetActive(false);
  MakeLabel(scene, controls, "TreatmentHint", "DRAG THE SYRINGE ONTO THE RED SPOT", {0.5f, 1}, {0, -150}, {700, 40}, 26);
  controls.SetActive(false);

  auto* tool = syringe.AddComponent<game::Drag_3d_Objects>();
  tool->InjectBtn = &inject.gameObject();
  tool->Dest = &dest;
  tool->anim = syringe.GetComponent<engine::Animator>();
  tool->camFocus = focus;
  tool->speed = 6;
  tool->rotationStatus = true;
  // Contact parks the syringe only while it may be dragged; with canDrag off, touching the zone
  // leaves its target alone.
  reach->EnterEvent.AddListener(tool, [toolRef = Ref<game::Drag_3d_Objects>(tool), parkRef = Ref<GameObject>(&park)] {
    if (toolRef && parkRef && toolRef->canDrag) toolRef->ChangeTarget(parkRef->transform());
  });
  // While the finger holds the syringe it stays under the finger.
  tool->mouseDownEvent.AddListener(Ref<game::Drag_3d_Objects>(tool), &game::Drag_3d_Objects::CanReturn, false);
  // The release half of the pair: without it the false set on press would stay in force after the
  // finger lifts.
  tool->mouseUpEvent.AddListener(Ref<game::Drag_3d_Objects>(tool), &game::Drag_3d_Objects::CanReturn, true);
  inject.onClick.AddListener(Ref<game::Drag_3d_Objects>(tool), &game::Drag_3d_Objects::Injecting);
  // Hides the button with the press that uses it, so a second tap does not call Injecting again.
  inject.onClick.AddListener(engine::HideObject(&inject.gameObject()));

  Ref<GameObject> controlsRef(&controls), destRef(&dest), syringeRef(&syringe);
  Ref<game::Drag_3d_Objects> toolRef(tool);
  // Taken at build time, before any drag, and kept in local space, so the pose holds wherever the
  // bay stands.
  const Vector3 home = syringe.transform().LocalPosition();
  const engine::Quaternion homeTurn = syringe.transform().LocalRotation();
  focus->On_VirtualCameraFocus_End.AddListener(engine::HideObject(controlsRef));
  auto& trigger = MakeTriggerVolume(scene, "TreatmentTrigger", pad, {0, 1.5f, 0}, {2.4f, 3, 2.4f});
  trigger.EnterEvent.AddListener([controlsRef, destRef, syringeRef, toolRef, home, homeTurn,
                                  focusRef = Ref<game::CameraFocus>(focus)] {
    if (!controlsRef || controlsRef->ActiveSelf() || !toolRef || !focusRef) return;
    // A fresh treatment each visit: the syringe back on its tray.
    syringeRef->transform().SetLocalPosition(home);
    syringeRef->transform().SetLocalRotation(homeTurn);
    // Read after the local pose is restored: this is a world position, and reading it earlier
    // would store wherever the last visit left the syringe.
    toolRef->defaultPosition = syringeRef->transform().Position();
    toolRef->defaultRotation = &syringeRef->transform();
    toolRef->CanDrag(true);
    if (auto* anim = toolRef->anim.Get()) anim->SetBool("Injected", false);
    destRef->SetActive(true);
    controlsRef->SetActive(true);
    // Comes last, so the camera moves in on a scene whose tool, spot and controls are already set.
    focusRef->Focus();
  });
}

}  // namespace content::zoo
