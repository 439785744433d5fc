/*
 * Turns each enclosure spec into scene objects. The shared widgets are built once, then every spec
 * gets a root object at its position, with the pen or tank, purchase point, stations, visitors,
 * animals and gate as children in local coordinates. gateSide mirrors the layout along x. Control
 * later runs through listeners: entering the purchase trigger binds the shared buy button to that
 * enclosure, unlocking leads on to adoption, and the first adoption leads to the feeding station.
 * Results are appended in spec order, so one index means the same enclosure in the enclosures,
 * arrivals, gates and data lists.
 */
#include "content/zoo/enclosures.h"

#include "content/models/model_objects.h"
#include "content/models/species_models.h"
#include "content/shapes.h"
#include "content/trigger_volume.h"
#include "content/ui_kit.h"
#include "content/zoo/animal_model.h"
#include "content/zoo/stations/station_context.h"
#include "engine/anim/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/currency_icons.h"
#include "engine/ui/slider.h"
#include "game/ai/fish_school.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/scripting/event_triggers.h"
#include "game/scripting/tap_events.h"
#include "game/scripting/trigger_events.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/interactive_hud.h"

namespace content::zoo {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::Vector3;

namespace {

constexpr Color kFence{0.5f, 0.35f, 0.2f, 1};
constexpr Color kLock{0.85f, 0.15f, 0.15f, 1};
// Bright against the brown fences and ground, with dark slats.
constexpr Color kCrate{0.98f, 0.62f, 0.12f, 1};
constexpr Color kCrateSlat{0.45f, 0.25f, 0.08f, 1};
constexpr float kHalf = 8;  // an enclosure is 16 x 16

// Builds the panels with placeholder texts and leaves them hidden. Every enclosure gets references
// to these same objects, so whoever shows a panel must first write its own values and button
// listeners into it.
SharedWidgets BuildSharedWidgets(Scene& scene, HudLayers& layers) {
  SharedWidgets shared;
  GameObject& buy = layers.Panel(HudLayer::Panels, "BuyEnclosurePanel", {0.5f, 0.5f}, {0, 0}, {520, 300});
  MakeLabel(scene, buy, "BuyTitle", "BUY ENCLOSURE", {0.5f, 1}, {0, -45}, {500, 60});
  shared.buyPrice = &MakeLabel(scene, buy, "EnclosureCostText", "0", {0.5f, 0.5f}, {0, 10}, {300, 60});
  shared.buyPrice->icon = engine::kCashIcon;
  shared.buyButton = &MakeButton(scene, buy, "BuyEnclosureButton", "BUY", {0.5f, 0}, {0, 60}, {220, 70});
  buy.SetActive(false);
  shared.buyPanel = &buy;

  GameObject& unlock = layers.Panel(HudLayer::Panels, "UnlockItemPanel", {0.5f, 0.5f}, {0, 0}, {520, 300});
  MakeLabel(scene, unlock, "UnlockTitle", "UNLOCK STATION", {0.5f, 1}, {0, -45}, {500, 60});
  shared.unlockCost = &MakeLabel(scene, unlock, "CostText", "COST : 0", {0.5f, 0.5f}, {0, 10}, {300, 60});
  shared.unlockCost->icon = engine::kCashIcon;
  shared.unlockButton = &MakeButton(scene, unlock, "UnlockItemButton", "UNLOCK", {0.5f, 0}, {0, 60}, {220, 70});
  unlock.SetActive(false);
  shared.unlockPanel = &unlock;

  GameObject& adopted = layers.Panel(HudLayer::Panels, "AdoptionCompletePanel", {0.5f, 0.25f}, {0, 0}, {900, 260});
  shared.adoptedText = &MakeLabel(scene, adopted, "AnimalAdoptedText", "", {0.5f, 0.6f}, {0, 0}, {860, 120}, 26);
  shared.continueButton = &MakeButton(scene, adopted, "AdoptionContinue", "CONTINUE", {0.5f, 0}, {0, 50}, {240, 70});
  adopted.SetActive(false);
  shared.adoptionComplete = &adopted;

  shared.tapButton = &layers.Button(HudLayer::Hud, "TapBoxButton", "TAP!", {0.5f, 0.2f}, {0, 0}, {300, 120});
  // The hint is a child of the button, so it appears and disappears with it. It is kept out of
  // raycasts so that the text does not take pointer hits itself.
  MakeLabel(scene, shared.tapButton->gameObject(), "TapHint", "TAP THE CRATE OR HERE TO OPEN IT", {0.5f, 1}, {0, 30},
            {600, 40}, 24)
      .raycastTarget = false;
  // Hidden also means that the crate is deaf: the crate's tap listener checks whether this button
  // is active before passing a tap on.
  shared.tapButton->gameObject().SetActive(false);
  GameObject& bar = layers.Panel(HudLayer::Hud, "TapFillSlider", {0.5f, 0.35f}, {0, 0}, {600, 40});
  shared.tapSlider = bar.AddComponent<engine::Slider>();
  bar.SetActive(false);
  return shared;
}

// Gives the crate a controller of its own. No transition leads into sAHKE or CrateOpen, so they
// are entered only when other code plays them. CrateOpen also has no way out, so it does not fall
// back to idle by itself as sAHKE does.
engine::Animator& CrateAnimator(GameObject& crate) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "Crate";
  controller->states = {{.name = "BoxIdle", .length = 1, .loop = true},
                        {.name = "sAHKE", .length = 0.3f, .loop = false},
                        {.name = "CrateOpen", .length = 1, .loop = false}};
  controller->transitions = {{.from = "sAHKE", .to = "BoxIdle", .hasExitTime = true, .exitTime = 1}};
  auto* animator = crate.AddComponent<engine::Animator>();
  animator->applyRootMotion = false;
  animator->SetController(controller);
  return *animator;
}

// gateSide must be 1 or -1, because it scales positions and its sign picks headings. With 1 the
// back wall stands at x = -8 and the gate at x = 8; with -1 they swap.
void BuildFence(Scene& scene, GameObject& root, float gateSide) {
  MakeShape(scene, "Ground", Shape::Box, {0, 0.03f, 0}, {2 * kHalf, 0.05f, 2 * kHalf},
            {0.55f, 0.5f, 0.3f, 1}, &root.transform());
  MakeSolid(scene, "FenceBack", Shape::Box, {-gateSide * kHalf, 1, 0}, {0.3f, 2, 2 * kHalf}, kFence, &root.transform());
  MakeSolid(scene, "FenceLeft", Shape::Box, {0, 1, -kHalf}, {2 * kHalf, 2, 0.3f}, kFence, &root.transform());
  MakeSolid(scene, "FenceRight", Shape::Box, {0, 1, kHalf}, {2 * kHalf, 2, 0.3f}, kFence, &root.transform());
  // Each piece is 6 long and centred 5 from the middle, so they cover z from -8 to -2 and from 2
  // to 8. The gap of 4 between them is the gate, which EnclosureLock fills exactly.
  for (float z : {-5.0f, 5.0f})
    MakeSolid(scene, "FenceGateSide", Shape::Box, {gateSide * kHalf, 1, z}, {0.3f, 2, 6}, kFence, &root.transform());
}

constexpr Color kGlass{0.55f, 0.8f, 0.95f, 0.45f};
constexpr Color kTankFrame{0.2f, 0.3f, 0.4f, 1};

// Deep water over sand, a glass rim low enough to look over, a steel frame,
// and the same gate gap as a pen.
void BuildTank(Scene& scene, GameObject& root, float gateSide) {
  engine::Transform* at = &root.transform();
  MakeShape(scene, "Ground", Shape::Box, {0, 0.03f, 0}, {2 * kHalf, 0.05f, 2 * kHalf}, {0.9f, 0.82f, 0.6f, 1}, at);
  // The sand's top is at 0.03 + 0.025 = 0.055 and the water spans 0.06 to 0.10, so the two
  // surfaces never share a height. Lowering the water slightly would sink it into the sand.
  MakeShape(scene, "Water", Shape::Box, {0, 0.08f, 0}, {2 * kHalf - 0.4f, 0.04f, 2 * kHalf - 0.4f},
            {0.1f, 0.45f, 0.75f, 1}, at);
  // These positions are not multiplied by gateSide, so the decoration stands the same way in a
  // mirrored tank. The corals land at x = -4 and 3, the rocks one unit further at -3 and 4.
  for (float x : {-4.0f, 3.0f}) {
    MakeShape(scene, "Coral", Shape::Capsule, {x, 0.6f, 4}, {0.6f, 1.2f, 0.6f}, {0.95f, 0.45f, 0.5f, 1}, at);
    MakeShape(scene, "Rock", Shape::Sphere, {x + 1, 0.3f, -4}, {1.4f, 0.8f, 1.2f}, {0.45f, 0.45f, 0.5f, 1}, at);
  }
  MakeSolid(scene, "GlassBack", Shape::Box, {-gateSide * kHalf, 1.2f, 0}, {0.2f, 2.4f, 2 * kHalf}, kGlass, at);
  MakeSolid(scene, "GlassLeft", Shape::Box, {0, 1.2f, -kHalf}, {2 * kHalf, 2.4f, 0.2f}, kGlass, at);
  MakeSolid(scene, "GlassRight", Shape::Box, {0, 1.2f, kHalf}, {2 * kHalf, 2.4f, 0.2f}, kGlass, at);
  for (float z : {-5.0f, 5.0f})
    MakeSolid(scene, "GlassGateSide", Shape::Box, {gateSide * kHalf, 1.2f, z}, {0.2f, 2.4f, 6}, kGlass, at);
  // A post at each corner covers the joint where two panes meet and rises to 2.6, a little above
  // the glass at 2.4.
  for (float x : {-kHalf, kHalf})
    for (float z : {-kHalf, kHalf})
      MakeShape(scene, "TankPost", Shape::Box, {x, 1.3f, z}, {0.35f, 2.6f, 0.35f}, kTankFrame, at);
}

// The school swims in the tank's water, below the rim, clear of the glass.
void BuildSchool(Scene& scene, GameObject& root, const SchoolSpec& school) {
  // This is called for every enclosure, pens included; one without fish species gets no School
  // object at all.
  if (school.species.empty()) return;
  GameObject& holder = scene.CreateGameObject("School", &root.transform());
  holder.transform().SetLocalPosition({0, -0.3f, 0});
  auto& fish = *holder.AddComponent<game::FishAI>();
  fish.Quantity = school.quantity;
  // 16 - 3 gives 13 in x and z, which is 1.5 less than the tank on each side.
  fish.Size = {2 * kHalf - 3, 1.0f, 2 * kHalf - 3};
  for (const std::string& species : school.species) {
    // The stored callback keeps this raw pointer, so the model has to outlive the FishAI. With a
    // null model the fish still gets its agent and moves, but no model is attached to its body.
    const engine::Model* model = SpeciesModel(species);
    // Copied into a local so that the callback holds the number itself and does not depend on the
    // spec still being there when a fish is made.
    const float speed = school.speed;
    fish.Fishes.push_back({species, [model, speed](GameObject& body) {
                             if (model) engine::AttachModel(body, *model, engine::Vector3(0.6f));
                             auto* agent = body.AddComponent<game::FishAgent>();
                             agent->MovementSpeed = speed;
                             agent->StopingDistance = 0.5f;
                           }});
  }
}

// One column per animal: portrait, name, price and the adopt button.
void BuildAdoptionPanel(Scene& scene, HudLayers& layers, game::AnimalDataManager& animals,
                        const EnclosureSpec& spec) {
  // Unlike the purchase and unlock panels, this one exists once per enclosure. The widget lists
  // filled below are parallel: entry i of each belongs to spec.animals[i], the same order in which
  // BuildAnimals fills Animals and the spawn points.
  GameObject& panel = layers.Panel(HudLayer::Panels, spec.animal + "AdoptionPanel", {0.5f, 0.5f}, {0, 0}, {980, 560});
  MakeLabel(scene, panel, "Title", "ADOPT A " + spec.title, {0.5f, 1}, {0, -40}, {900, 60}, 34);
  int count = static_cast<int>(spec.animals.size());
  for (int i = 0; i < count; ++i) {
    // Centres the row of columns: two animals stand at -160 and 160, three at -320, 0 and 320.
    // Three columns reach 465 from the middle, inside the panel's half width of 490; a fourth
    // would stick out.
    float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 320;
    GameObject& column = MakePanel(scene, panel, "Animal" + std::to_string(i), {0.5f, 0.5f}, {x, -10}, {290, 400},
                                   {0.2f, 0.22f, 0.28f, 1});
    Color portrait = spec.animals[i].portrait;
    animals.AnimalPic.emplace_back(MakePanel(scene, column, "Portrait", {0.5f, 1}, {0, -100}, {180, 180}, portrait)
                                       .GetComponent<engine::Image>());
    animals.AnimalNames.emplace_back(&MakeLabel(scene, column, "Name", "", {0.5f, 0.5f}, {0, -30}, {260, 40}));
    engine::Text& price = MakeLabel(scene, column, "Price", "0", {0.5f, 0.5f}, {0, -75}, {260, 40});
    price.icon = engine::kGemIcon;
    animals.Price.emplace_back(&price);
    animals.Adopt.emplace_back(&MakeButton(scene, column, "Adopt", "ADOPT", {0.5f, 0}, {0, 50}, {200, 64}));
    // The badge has the same anchor, offset and size as the ADOPT button, so it takes the button's
    // exact place. Move the two together.
    GameObject& marker = MakePanel(scene, column, "Adopted", {0.5f, 0}, {0, 50}, {200, 64}, {0.2f, 0.7f, 0.3f, 1});
    MakeLabel(scene, marker, "AdoptedLabel", "ADOPTED", {0.5f, 0.5f}, {0, 0}, {200, 64});
    animals.AnimalAdopted.emplace_back(marker.GetComponent<engine::Image>());
    animals.AnimalPicAdopted.emplace_back(
        MakePanel(scene, marker, "AdoptedPortrait", {0, 0.5f}, {-40, 0}, {60, 60}, portrait).GetComponent<engine::Image>());
  }
  animals.Back = &MakeButton(scene, panel, "Back", "BACK", {1, 1}, {-90, -40}, {140, 60});
  panel.SetActive(false);
  animals.AnimalAdoptionPanel = &panel;
}

// The crate arrives a moment after the animal is chosen and then asks for taps.
void BuildDelivery(Scene& scene, GameObject& root, game::AnimalDataManager& animals, float gateSide,
                   const Ref<engine::Button>& tapButton) {
  // The centre height of 0.6 is half the crate's height of 1.2, so it rests on the root's ground
  // level. It stands in the middle of the enclosure.
  GameObject& crate = MakeShape(scene, "DeliveryBox", Shape::Box, {0, 0.6f, 0}, {1.4f, 1.2f, 1.4f}, kCrate,
                                &root.transform());
  CrateAnimator(crate);
  for (float y : {-0.3f, 0.3f})
    MakeShape(scene, "Slat", Shape::Box, {0, y, 0}, {1.04f, 0.1f, 1.04f}, kCrateSlat, &crate.transform());
  // The crate itself answers taps like its TAP! button.
  crate.AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  Ref<engine::Button> tap = tapButton;
  // A tap on the crate is forwarded as a click on the button, so both ways of tapping run the same
  // listeners. Outside the tap game the button is inactive and the tap is dropped.
  crate.AddComponent<game::TapEvents>()->OnTap.AddListener([tap] {
    if (tap && tap->gameObject().ActiveInHierarchy()) tap->Click();
  });
  auto* arrival = crate.AddComponent<game::EventTriggersDelay>();
  // Switching the crate on is what starts the delivery: 1.5 seconds later the event calls
  // StartBoxTapGame. Nothing else here starts the tap game.
  arrival->EnableDelay = 1.5f;
  arrival->EnabledEvent.AddListener(animals, &game::AnimalDataManager::StartBoxTapGame);
  // Switched off only after its components and listeners are in place, so the next activation
  // finds the whole chain wired.
  crate.SetActive(false);
  animals.DeliveryBox = &crate;
  GameObject& reveal = scene.CreateGameObject("TimelineAnimalPosition", &root.transform());
  reveal.transform().SetLocalPosition({gateSide * 3, 0, 0});
  animals.TimelineAnimalPosition = &reveal;
  // Turns the revealed animal towards the gate: 90 looks along +x, 270 along -x.
  animals.y = gateSide > 0 ? 90 : 270;
  // Shots of the crate for the tap game and of the animal coming out; live
  // over the keeper's cameras while the game turns them on.
  auto camera = [&](const char* name, Vector3 at, engine::Transform& target) -> GameObject& {
    // Both cameras start inactive, so their high priority counts only while the manager has one
    // switched on.
    GameObject& cam = scene.CreateGameObject(name, &root.transform());
    cam.transform().SetLocalPosition(at);
    auto* shot = cam.AddComponent<engine::VirtualCamera>();
    shot->priority = 50;
    shot->lookAt = &target;
    cam.SetActive(false);
    return cam;
  };
  // Both shots stand between their target and the gate, inside the fence line at 8. The first is
  // 4.5 from the crate along x; the second is at 7, which is 4 in front of the animal revealed at
  // 3.
  animals.BoxTapCam = &camera("BoxTapCam", {gateSide * 4.5f, 2.2f, 1.5f}, crate.transform());
  animals.AnimalIntroCam = &camera("AnimalIntroCam", {gateSide * 7, 2.5f, 2}, reveal.transform());
}

void BuildAnimals(Scene& scene, GameObject& root, game::AnimalEnlosureObjects& enclosure, const EnclosureSpec& spec,
                  const HudParts& hud, const SharedWidgets& shared, EnclosureParts& built) {
  // Fills one AnimalDataManager from the spec and links it with the enclosure. The same Animals
  // object serves as the manager's AnimalsParent and the enclosure's Spawnpoint, so both refer to
  // one container.
  GameObject& managerObject = scene.CreateGameObject(spec.animal + "Adoption", &root.transform());
  auto& animals = *managerObject.AddComponent<game::AnimalDataManager>();
  enclosure.AnimalsDataManager = &animals;
  GameObject& parent = scene.CreateGameObject("Animals", &root.transform());
  animals.AnimalsParent = &parent;
  enclosure.Spawnpoint = &parent;
  const float gateSide = spec.gateSide;
  for (std::size_t i = 0; i < spec.animals.size(); ++i) {
    const AnimalSpec& a = spec.animals[i];
    // One shared record goes into both the manager's list and built.animals, so a change made
    // through either is seen by the other. Copying it would split the adoption state from what the
    // later builders receive.
    auto data = std::make_shared<game::AnimalData>();
    data->Name = a.name;
    data->Gender = a.gender;
    data->AnimalBreed = spec.animal;
    data->AdoptionPriceVezozur = a.price;
    // The key joins the enclosure's animal and the individual's name: \"Lion\" and \"Leo\" would
    // give portrait_Lion_Leo. Names must therefore differ within an enclosure, or two animals
    // share a key.
    data->Pic = "portrait_" + spec.animal + "_" + a.name;
    data->AnimalFact = a.fact;
    animals.Animals.push_back(data);
    built.animals.push_back(data);
    GameObject& spot = scene.CreateGameObject("AnimalSpawn" + std::to_string(i), &root.transform());
    // Spots are 7 apart, in the half away from the gate: animal 0 at z = -3.5 and animal 1 at 3.5.
    // A third would land at 10.5, beyond the fence at 8, so this spacing suits two animals at
    // most.
    spot.transform().SetLocalPosition({-2.5f * gateSide, 0, -3.5f + 7.0f * static_cast<float>(i)});
    spot.transform().SetLocalEulerAngles({0, gateSide > 0 ? 90.0f : 270.0f, 0});
    animals.AnimalSpwanPoints.emplace_back(&spot);
  }
  animals.TotalAnimals = static_cast<int>(spec.animals.size());
  // The models are made per enclosure, not per animal: species and coat come from the spec, and
  // only the sex differs between the two.
  animals.AnimalMalePrefab = AnimalModel(spec.animal + "Male", spec.species, spec.coat, true);
  animals.AnimalFemalePrefab = AnimalModel(spec.animal + "Female", spec.species, spec.coat, false);
  BuildAdoptionPanel(scene, *hud.layers, animals, spec);
  BuildDelivery(scene, root, animals, gateSide, shared.tapButton);
  // These widgets belong to all the managers in common, so listeners or texts left on them by one
  // enclosure are still there when the next one uses them.
  animals.AnimalAdopted_Text = shared.adoptedText;
  animals.AdoptionCompleteContinueButton = shared.continueButton;
  animals.TapBoxButton = shared.tapButton;
  animals.TapFillSlider = shared.tapSlider;
  animals.HUD = hud.playerHud;
  // Listeners hold this reference and test it before use, because the event may fire when the
  // enclosure is gone.
  Ref<game::AnimalEnlosureObjects> enclosureRef(&enclosure);
  // The first animal opens the feeding and control stations' locks.
  animals.OnFirstAdoption.AddListener([enclosureRef, story = StoryHooks(enclosureRef)] {
    if (!enclosureRef) return;
    // The stations are checked before the story moves on, so the feeding station is ready to be
    // unlocked when the next objective sends the player to it.
    enclosureRef->CheckStations();
    story.Complete(ZooObjective::AdoptAnimal);
    LeadTo(*enclosureRef, ZooObjective::UnlockFeeding);
  });
  // Everything above is wired while the object is active; it then stays off until the adoption
  // part of this enclosure is switched on.
  managerObject.SetActive(false);
}

// The lock across the gate and, outside it, the trigger that offers the enclosure.
void BuildPurchasePoint(Scene& scene, GameObject& root, game::AnimalEnlosureObjects& enclosure,
                        const SharedWidgets& shared, float gateSide) {
  // 4 wide around z = 0, it spans -2 to 2 and closes the gate gap. At 0.5 thick it stands out on
  // both sides of the 0.3 fence.
  GameObject& lock = MakeSolid(scene, "EnclosureLock", Shape::Box, {gateSide * kHalf, 1.2f, 0}, {0.5f, 2.4f, 4}, kLock,
                               &root.transform());
  enclosure.EnclosureLock = &lock;
  enclosure.EnclosureCostText = shared.buyPrice;
  // Spans 9 to 12 from the centre along x, clear of the fence at 8, so the offer opens before the
  // player touches the lock.
  auto& trigger = MakeTriggerVolume(scene, "BuyEnclosureTrigger", root, {gateSide * 10.5f, 1, 0}, {3, 2, 4});
  // Where DIRECTIONS leads for the purchase: the middle of the trigger.
  GameObject& point = scene.CreateGameObject(kPurchasePoint, &root.transform());
  point.transform().SetLocalPosition({gateSide * 10.5f, 0, 0});
  point.AddComponent<game::InteractiveHUD>();
  Ref<game::AnimalEnlosureObjects> enclosureRef(&enclosure);
  enclosure.ON_EnclosureUnLock.AddListener([enclosureRef] {
    if (enclosureRef) LeadTo(*enclosureRef, ZooObjective::AdoptAnimal);
  });
  Ref<engine::Button> buy = shared.buyButton;
  Ref<GameObject> buyPanel = shared.buyPanel;
  trigger.EnterEvent.AddListener([enclosureRef, buy, buyPanel] {
    // An enclosure already bought makes no offer, although its trigger stays in place.
    if (!enclosureRef || enclosureRef->GetUnlockedState()) return;
    // The price label is shared and may still show another enclosure's cost, so it is refreshed
    // before the panel opens.
    enclosureRef->UpdateEnclosureBuingprice();
    if (buy) {
      // The button is shared, so the previous enclosure's listener has to go first. Without this,
      // visiting A and then B would leave both bound, and one click would try to buy both. It also
      // wipes listeners added elsewhere, so attach none permanently.
      buy->onClick.RemoveAllListeners();
      buy->onClick.AddListener(enclosureRef, &game::AnimalEnlosureObjects::BuyEnclosure);
    }
    if (buyPanel) buyPanel->SetActive(true);
  });
  // Leaving only hides the panel; the button stays bound to this enclosure until the next purchase
  // trigger rebinds it.
  trigger.ExitEvent.AddListener(engine::HideObject(buyPanel));
}

void BuildVisitors(Scene& scene, GameObject& root, game::AnimalEnlosureObjects& enclosure, float gateSide) {
  GameObject& people = scene.CreateGameObject("PeoPle", &root.transform());
  for (int i = 0; i < 3; ++i) {
    // Multiplying the id by 3 gives each enclosure its own block of numbers: id 4 yields 12, 13
    // and 14, id 5 starts at 15. The visitors stand at z = -6.5, -5 and -3.5, beside the purchase
    // trigger, which ends at -2.
    GameObject& visitor = MakeVisitor(scene, "Visitor" + std::to_string(i), static_cast<unsigned>(i) + 3 * enclosure.InstanceId(),
                                      {gateSide * 10, 0, -6.5f + 1.5f * static_cast<float>(i)}, &people.transform());
    // Looking into the enclosure.
    visitor.transform().SetLocalEulerAngles({0, gateSide > 0 ? 270.0f : 90.0f, 0});
  }
  enclosure.PeoPle = &people;
}

// Assembles one enclosure. The component and its status data come first because the purchase
// point, stations, visitors and animals all receive the component and attach to it.
void BuildEnclosure(Scene& scene, const EnclosureSpec& spec, const HudParts& hud, const SharedWidgets& shared,
                    const Ref<game::GameProgressManager>& manager, EnclosureParts& built) {
  GameObject& root = scene.CreateGameObject(spec.animal + "Enclosure");
  root.transform().SetPosition(spec.position);
  const float gateSide = spec.gateSide;
  auto data = std::make_shared<game::AnimalEnclosure>();
  data->AnimalName = spec.animal;
  // The limit and the manager's TotalAnimals are both taken from the spec's animal list, so they
  // agree.
  data->AnimalHousingLimit = static_cast<int>(spec.animals.size());
  auto& enclosure = *root.AddComponent<game::AnimalEnlosureObjects>();
  enclosure.AnimalEnclosureStatus = data;
  enclosure.EnclosurePrice = spec.price;
  if (spec.tank)
    BuildTank(scene, root, gateSide);
  else
    BuildFence(scene, root, gateSide);
  BuildSchool(scene, root, spec.school);
  BuildPurchasePoint(scene, root, enclosure, shared, gateSide);
  for (const StationSpec& station : spec.stations) {
    // Station positions are written for a gate at +x and only x is mirrored: {5, 0, 3} becomes
    // {-5, 0, 3} when gateSide is -1. The values are given by position, so they must follow the
    // field order of StationContext. The context lives for one pass of the loop, so station
    // listeners must not keep a reference to it.
    StationContext context{scene,   root,   enclosure, spec, station, {gateSide * station.at.x, station.at.y, station.at.z},
                           shared,  manager, StoryHooks(&enclosure), *hud.layers};
    BuildStation(context);
  }
  BuildVisitors(scene, root, enclosure, gateSide);
  BuildAnimals(scene, root, enclosure, spec, hud, shared, built);

  GameObject& gate = scene.CreateGameObject(spec.animal + "Gate", &root.transform());
  // The map takes this position and heading for places at a gate. At 12.5 it lies just past the
  // purchase trigger, which ends at 12, and it faces into the enclosure.
  gate.transform().SetLocalPosition({gateSide * 12.5f, 0, 0});
  gate.transform().SetLocalEulerAngles({0, gateSide > 0 ? 270.0f : 90.0f, 0});
  // Covers x from -8 to 14 on the gate's side and z from -9 to 9, so it takes in the whole
  // enclosure and the gate spot at 12.5.
  auto& arrival = MakeTriggerVolume(scene, "ArrivalTrigger", root, {gateSide * 3, 1.5f, 0}, {22, 3, 18});

  // These lists are read by index, so every enclosure must add exactly one entry to each of them.
  built.enclosures.emplace_back(&enclosure);
  built.arrivals.emplace_back(&arrival);
  built.gates.emplace_back(&gate);
  built.data.push_back(data);
}

}  // namespace

// The shared widgets must exist before the loop, since each enclosure stores references to them.
// With no enclosures in the spec the widgets are still built and the lists stay empty.
EnclosureParts BuildEnclosures(Scene& scene, const ZooSpec& zoo, const HudParts& hud,
                               const Ref<game::GameProgressManager>& manager) {
  EnclosureParts built;
  built.shared = BuildSharedWidgets(scene, *hud.layers);
  for (const EnclosureSpec& spec : zoo.enclosures) BuildEnclosure(scene, spec, hud, built.shared, manager, built);
  return built;
}

}  // namespace content::zoo
