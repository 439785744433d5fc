/*
 * Builds the objects of a feeding close-up and hands them to one StationItemSelectManger, which
 * BuildFeedingCloseUp returns for the station to wire up. The props, cameras and arms hang under a
 * single inactive "FeedingFlow" object, while the buttons and the food's name sit on a separate
 * controls layer. The manager's lists run parallel: one index means the same food among the trough
 * models, the held models and the close-up cameras. BuildItems has to run before BuildControls,
 * because the name label is hooked to the cameras it creates.
 */
#include "content/zoo/stations/feeding_close_up.h"

#include "content/ui_kit.h"
#include "content/zoo/stations/care_station_parts.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/world.h"
#include "engine/fx/material.h"
#include "engine/math/rotation.h"
#include "engine/core/object_actions.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/care/feeding_arm_manager.h"
#include "game/care/station_item_select_manger.h"
#include "game/scripting/event_triggers.h"

namespace content::zoo {

using engine::GameObject;
using engine::Vector3;

namespace {

// The keeper stands on kKeeperSpot; the overview is the keeper's own view.
constexpr Vector3 kOverviewAt{0, 1.75f, -0.35f};
// Seen from kOverviewAt the aim lies 1.2 lower and 1.85 further forward, so the view tilts down by
// about 33 degrees.
constexpr Vector3 kOverviewAim{0, 0.55f, 1.5f};
// The height is the trough's top edge: its box is centred at 0.3 and is 0.5 tall, so 0.3 + 0.25 =
// 0.55. Move this point together with the trough.
constexpr Vector3 kTroughAt{0, 0.55f, 1.7f};
// Sits between the two hands of MakeArmRig, which are at x -0.11 and 0.11, y 1.33, z 0.07; if the
// hands move, this has to follow.
constexpr Vector3 kHeldAt{0, 1.36f, 0.05f};
constexpr int kItemUseSeconds = 3;

const Food kMeat{"Meat", Shape::Box, {0.3f, 0.16f, 0.22f}, {0.75f, 0.15f, 0.15f, 1}};
const Food kBone{"Bone", Shape::Capsule, {0.1f, 0.18f, 0.1f}, {0.95f, 0.93f, 0.85f, 1}};
const Food kFish{"Fish", Shape::Sphere, {0.34f, 0.14f, 0.14f}, {0.45f, 0.6f, 0.75f, 1}};
const Food kHay{"Hay", Shape::Cylinder, {0.26f, 0.1f, 0.26f}, {0.9f, 0.8f, 0.35f, 1}};
const Food kCarrot{"Carrot", Shape::Capsule, {0.08f, 0.16f, 0.08f}, {0.95f, 0.5f, 0.1f, 1}};
const Food kApple{"Apple", Shape::Sphere, {0.18f, 0.18f, 0.18f}, {0.85f, 0.1f, 0.15f, 1}};
const Food kLeaves{"Leaves", Shape::Sphere, {0.3f, 0.14f, 0.24f}, {0.25f, 0.65f, 0.2f, 1}};
const Food kBanana{"Banana", Shape::Capsule, {0.09f, 0.2f, 0.09f}, {0.98f, 0.85f, 0.2f, 1}};

// Both points are in the parent's space, as position and rotation are set locally. They must
// differ, or there is no direction to look in.
void Aim(engine::Transform& transform, Vector3 at, Vector3 target) {
  transform.SetLocalPosition(at);
  transform.SetLocalRotation(engine::LookRotation(target - at));
}

// The camera is returned switched off, so activating its object is what makes it live;
// NameFoodsInView relies on that change to show and hide the food's name.
engine::VirtualCamera& MakeCamera(engine::Scene& scene, GameObject& parent, const std::string& name, Vector3 at,
                                  Vector3 target) {
  GameObject& go = scene.CreateGameObject(name, &parent.transform());
  Aim(go.transform(), at, target);
  auto* camera = go.AddComponent<engine::VirtualCamera>();
  camera->fieldOfView = 55;
  go.SetActive(false);
  return *camera;
}

// Sleeves and hands in front of the overview camera; the female rig has
// coral sleeves, the male rig blue ones.
GameObject& MakeArmRig(engine::Scene& scene, GameObject& parent, const std::string& name, engine::Color sleeve) {
  GameObject& rig = scene.CreateGameObject(name, &parent.transform());
  constexpr engine::Color kSkin{0.93f, 0.75f, 0.6f, 1};
  // The sign mirrors one arm into two: -1 puts the sleeve at x -0.24 with a roll of 35, 1 puts it
  // at 0.24 with a roll of -35. The hands are nearer the middle, so the arms converge on the held
  // food.
  for (float side : {-1.0f, 1.0f}) {
    GameObject& arm = MakeShape(scene, "Sleeve", Shape::Capsule, {side * 0.24f, 1.2f, -0.12f}, {0.11f, 0.22f, 0.11f},
                                sleeve, &rig.transform());
    arm.transform().SetLocalEulerAngles({70, 0, -side * 35});
    MakeShape(scene, "Hand", Shape::Sphere, {side * 0.11f, 1.33f, 0.07f}, {0.1f, 0.08f, 0.12f}, kSkin,
              &rig.transform());
  }
  return rig;
}

game::FeedingArmManager& BuildArms(engine::Scene& scene, GameObject& flow) {
  GameObject& arms = scene.CreateGameObject("FeedingArms", &flow.transform());
  auto* manager = arms.AddComponent<game::FeedingArmManager>();
  manager->FemaleArm = &MakeArmRig(scene, arms, "FemaleArm", {0.95f, 0.45f, 0.45f, 1});
  manager->MaleArm = &MakeArmRig(scene, arms, "MaleArm", {0.2f, 0.35f, 0.8f, 1});
  manager->FemaleSkinMaterial = engine::Material::Create("FemaleArmSkin", {0.93f, 0.75f, 0.6f, 1});
  manager->MaleSkinMaterail = engine::Material::Create("MaleArmSkin", {0.93f, 0.75f, 0.6f, 1});
  return *manager;
}

// Reads foods[0] to foods[2] unchecked, so the list must hold at least three entries.
void BuildItems(engine::Scene& scene, GameObject& flow, game::StationItemSelectManger& station,
                const std::vector<Food>& foods, int animals) {
  for (int i = 0; i < 3; ++i) {
    const Food& food = foods[i];
    station.Items.emplace_back(&MakeFood(scene, flow, food, kTroughAt, 1.6f));
    station.Hands.emplace_back(&MakeFood(scene, flow, food, kHeldAt, 0.7f));
    Vector3 spot = TableSpot(i);
    // Each camera hangs 0.4 above and 0.5 in front of its food: food 0 at (-0.5, 0.88, 0.55) is
    // seen from (-0.5, 1.28, 0.05).
    station.POV_Cams.emplace_back(
        &MakeCamera(scene, flow, food.name + "Cam", {spot.x, spot.y + 0.4f, spot.z - 0.5f}, spot));
  }
  // One bowl per animal at the trough's ends; each holds the eaten form of every food.
  for (int animal = 0; animal < animals; ++animal) {
    // Spreads the bowls evenly from -0.75 to 0.75: three animals get -0.75, 0 and 0.75. A single
    // animal is handled apart, since animals - 1 would divide by zero.
    float x = animals == 1 ? 0 : -0.75f + 1.5f * static_cast<float>(animal) / static_cast<float>(animals - 1);
    for (int i = 0; i < 3; ++i) {
      Food eaten = foods[i];
      eaten.size.y *= 0.4f;
      GameObject& prop = MakeFood(scene, flow, eaten, {x, 0.58f, 2.0f}, 1.6f);
      prop.SetActive(false);  // shown once a food is chosen
      // The list is flat, three entries per animal, so food i of an animal is at animal * 3 + i:
      // the last food of the second animal is entry 5.
      station.ItemsAnimalEating.emplace_back(&prop);
    }
  }
}

// The name of the food in close-up, over the browse buttons, while its camera is live.
void NameFoodsInView(engine::Scene& scene, GameObject& layer, const std::string& animal,
                     game::StationItemSelectManger& station, const std::vector<Food>& foods) {
  engine::Text& label = MakeLabel(scene, layer, animal + "FoodInView", "", {0.5f, 0}, {0, 190}, {420, 50}, 34);
  label.gameObject().SetActive(false);
  engine::Ref<engine::Text> labelRef(&label);
  for (std::size_t i = 0; i < station.POV_Cams.size() && i < foods.size(); ++i) {
    auto* events = station.POV_Cams[i]->gameObject().AddComponent<game::EventTriggers>();
    // The name is copied into the listener because the foods vector is a local of the station's
    // builder and is gone by the time a camera goes live.
    events->EnabledEvent.AddListener([labelRef, name = foods[i].name] {
      engine::SetText(labelRef, name);
      if (labelRef) labelRef->gameObject().SetActive(true);
    });
    // All the cameras share one label, so the old camera must go off before the next comes on; the
    // other way round, this would hide the new name.
    events->DisabledEvent.AddListener(engine::HideObject(&label.gameObject()));
  }
}

void BuildControls(StationContext& context, game::StationItemSelectManger& station, const std::vector<Food>& foods) {
  GameObject& layer = MakeControlsLayer(context, context.enclosureSpec.animal + "FeedingControls");
  engine::Scene& scene = context.scene;
  const std::string& animal = context.enclosureSpec.animal;
  NameFoodsInView(scene, layer, animal, station, foods);
  auto button = [&](const char* name, const char* caption, float x, float width) {
    engine::Button& made = MakeButton(scene, layer, animal + name, caption, {0.5f, 0}, {x, 90}, {width, 90});
    made.gameObject().SetActive(false);
    return engine::Ref<engine::Button>(&made);
  };
  // PICK FOOD and FEED share one place, as do EXIT and PUT BACK, so each pair must be shown in
  // turn, never together.
  station.PickItemButton = button("PickItemButton", "PICK FOOD", -125, 230);
  station.ExitButton = button("ExitFeedingButton", "EXIT", 125, 230);
  station.PreviousItemButton = button("PreviousItemButton", "<", -215, 120);
  station.SelectItemButton = button("SelectItemButton", "SELECT", 0, 250);
  station.NextItemButton = button("NextItemButton", ">", 215, 120);
  station.UseItemButton = button("UseItemButton", "FEED", -125, 230);
  station.DiscardItemButton = button("DiscardItemButton", "PUT BACK", 125, 230);
}

}  // namespace

// The match is exact, including case, and an animal not named here gets the last list. Keep three
// foods in each list, as the builders index them up to 2.
std::vector<Food> FoodsOf(const std::string& animal) {
  if (animal == "Lion") return {kMeat, kBone, kFish};
  if (animal == "Zebra") return {kHay, kCarrot, kApple};
  if (animal == "Giraffe") return {kLeaves, kApple, kCarrot};
  if (animal == "Elephant") return {kBanana, kHay, kApple};
  return {kHay, kApple, kCarrot};
}

// Gives x -0.5, 0 and 0.5 for indices 0 to 2. An index of 3 would give 1.0, past the end of the
// 1.5 wide table.
Vector3 TableSpot(int index) { return {-0.5f + 0.5f * static_cast<float>(index), 0.88f, 0.55f}; }

Vector3 KeeperSpot() { return {0, 0, -0.6f}; }

GameObject& MakeFood(engine::Scene& scene, GameObject& parent, const Food& food, Vector3 at, float scale) {
  return MakeShape(scene, food.name, food.shape, at, food.size * scale, food.color, &parent.transform());
}

game::StationItemSelectManger& BuildFeedingCloseUp(StationContext& context, GameObject& station,
                                                   const std::vector<Food>& foods) {
  engine::Scene& scene = context.scene;
  GameObject& flow = scene.CreateGameObject("FeedingFlow", &station.transform());
  auto& manager = *flow.AddComponent<game::StationItemSelectManger>();
  manager.IdleView = &MakeCamera(scene, flow, "IdleView", kOverviewAt, kOverviewAim);
  BuildItems(scene, flow, manager, foods, static_cast<int>(context.enclosureSpec.animals.size()));
  BuildArms(scene, flow);
  // Needs the cameras from BuildItems: with POV_Cams still empty, no food name would be hooked up.
  BuildControls(context, manager, foods);
  manager.ItemUseTime = kItemUseSeconds;
  // The station's trigger ignores the keeper while this object is active, so it must start
  // inactive for the close-up to open at all.
  flow.SetActive(false);
  return manager;
}

}  // namespace content::zoo
