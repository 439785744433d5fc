#include "content/zoo/enclosures.h"

#include "content/shapes.h"
#include "content/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/fx/material.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/slider.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/scripting/event_triggers.h"
#include "game/scripting/trigger_events.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/objectives_manager.h"

namespace content::zoo {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Color kFence{0.5f, 0.35f, 0.2f, 1};
constexpr Color kLock{0.85f, 0.15f, 0.15f, 1};
constexpr Color kAdoption{0.95f, 0.8f, 0.2f, 1};
constexpr Color kFeeding{0.3f, 0.75f, 0.3f, 1};
constexpr Color kControl{0.25f, 0.45f, 0.9f, 1};
constexpr Color kCleaning{0.3f, 0.85f, 0.85f, 1};
constexpr Color kCrate{0.6f, 0.42f, 0.22f, 1};
constexpr Color kVisitor{0.95f, 0.8f, 0.65f, 1};
constexpr float kHalf = 8;  // an enclosure is 16 x 16

// The widgets all enclosures share: one purchase panel, one unlock panel, the
// adoption-complete panel and the crate's tap button and fill bar.
struct SharedWidgets {
  Ref<engine::Text> buyPrice;
  Ref<engine::Button> buyButton;
  Ref<engine::Button> unlockButton;
  Ref<engine::Text> adoptedText;
  Ref<engine::Button> continueButton;
  Ref<engine::Button> tapButton;
  Ref<engine::Slider> tapSlider;
};

SharedWidgets BuildSharedWidgets(Scene& scene, game::GameProgressManager& gpm, GameObject& canvas) {
  SharedWidgets shared;
  GameObject& buy = MakePanel(scene, canvas, "BuyEnclosurePanel", {0.5f, 0.5f}, {0, 0}, {520, 300});
  MakeLabel(scene, buy, "BuyTitle", "BUY ENCLOSURE", {0.5f, 1}, {0, -45}, {500, 60});
  shared.buyPrice = &MakeLabel(scene, buy, "EnclosureCostText", "0", {0.5f, 0.5f}, {0, 10}, {300, 60});
  shared.buyButton = &MakeButton(scene, buy, "BuyEnclosureButton", "BUY", {0.5f, 0}, {0, 60}, {220, 70});
  buy.SetActive(false);
  gpm.BuyEnclosurePanel = &buy;

  if (!gpm.UnlockItemPanel) {
    GameObject& unlock = MakePanel(scene, canvas, "UnlockItemPanel", {0.5f, 0.5f}, {0, 0}, {520, 300});
    MakeLabel(scene, unlock, "UnlockTitle", "UNLOCK STATION", {0.5f, 1}, {0, -45}, {500, 60});
    gpm.Cost_Text = &MakeLabel(scene, unlock, "CostText", "COST : 0", {0.5f, 0.5f}, {0, 10}, {300, 60});
    MakeButton(scene, unlock, "UnlockItemButton", "UNLOCK", {0.5f, 0}, {0, 60}, {220, 70});
    unlock.SetActive(false);
    gpm.UnlockItemPanel = &unlock;
  }
  shared.unlockButton = gpm.UnlockItemPanel->GetComponentInChildren<engine::Button>(true);

  GameObject& adopted = MakePanel(scene, canvas, "AdoptionCompletePanel", {0.5f, 0.25f}, {0, 0}, {900, 260});
  shared.adoptedText = &MakeLabel(scene, adopted, "AnimalAdoptedText", "", {0.5f, 0.6f}, {0, 0}, {860, 120}, 26);
  shared.continueButton = &MakeButton(scene, adopted, "AdoptionContinue", "CONTINUE", {0.5f, 0}, {0, 50}, {240, 70});
  adopted.SetActive(false);
  gpm.AdoptionCompletePanel = &adopted;

  shared.tapButton = &MakeButton(scene, canvas, "TapBoxButton", "TAP!", {0.5f, 0.2f}, {0, 0}, {300, 120});
  shared.tapButton->gameObject().SetActive(false);
  GameObject& bar = MakePanel(scene, canvas, "TapFillSlider", {0.5f, 0.35f}, {0, 0}, {600, 40});
  shared.tapSlider = bar.AddComponent<engine::Slider>();
  bar.SetActive(false);
  return shared;
}

game::TriggerEvents& MakeTrigger(Scene& scene, const std::string& name, GameObject& parent,
                                 Vector3 position, Vector3 size) {
  GameObject& go = scene.CreateGameObject(name, &parent.transform());
  go.transform().SetLocalPosition(position);
  auto* collider = go.AddComponent<engine::BoxCollider>();
  collider->SetSize(size);
  collider->SetIsTrigger(true);
  return *go.AddComponent<game::TriggerEvents>();
}

// A body, a head and four legs; males carry a mane.
engine::Prefab AnimalModel(const std::string& name, Color coat, bool male) {
  auto body = engine::Material::Create(name + "Coat", coat);
  auto mane = engine::Material::Create(name + "Mane", {coat.r * 0.55f, coat.g * 0.45f, coat.b * 0.35f, 1});
  return {name, [body, mane, male](GameObject& root) {
            auto part = [&root](const char* partName, engine::PrimitiveMesh mesh, Vector3 at, Vector3 scale,
                                const engine::MaterialPtr& material) {
              GameObject& go = root.world().CreateGameObject(partName, &root.transform());
              go.transform().SetLocalPosition(at);
              go.transform().SetLocalScale(scale);
              auto* renderer = go.AddComponent<engine::MeshRenderer>();
              renderer->mesh = mesh;
              renderer->SetSharedMaterial(material);
            };
            part("Body", engine::PrimitiveMesh::Box, {0, 1, 0}, {0.9f, 0.8f, 1.8f}, body);
            part("Head", engine::PrimitiveMesh::Sphere, {0, 1.5f, 1.1f}, {0.6f, 0.6f, 0.6f}, body);
            if (male) part("Mane", engine::PrimitiveMesh::Sphere, {0, 1.5f, 0.95f}, {1, 1, 0.6f}, mane);
            for (float x : {-0.3f, 0.3f})
              for (float z : {-0.7f, 0.7f})
                part("Leg", engine::PrimitiveMesh::Cylinder, {x, 0.3f, z}, {0.2f, 0.6f, 0.2f}, body);
          }};
}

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

void BuildFence(Scene& scene, GameObject& root, float gateSide) {
  MakeShape(scene, "Ground", Shape::Box, {0, 0.03f, 0}, {2 * kHalf, 0.05f, 2 * kHalf},
            {0.55f, 0.5f, 0.3f, 1}, &root.transform());
  MakeSolid(scene, "FenceBack", Shape::Box, {-gateSide * kHalf, 1, 0}, {0.3f, 2, 2 * kHalf}, kFence, &root.transform());
  MakeSolid(scene, "FenceLeft", Shape::Box, {0, 1, -kHalf}, {2 * kHalf, 2, 0.3f}, kFence, &root.transform());
  MakeSolid(scene, "FenceRight", Shape::Box, {0, 1, kHalf}, {2 * kHalf, 2, 0.3f}, kFence, &root.transform());
  for (float z : {-5.0f, 5.0f})
    MakeSolid(scene, "FenceGateSide", Shape::Box, {gateSide * kHalf, 1, z}, {0.3f, 2, 6}, kFence, &root.transform());
}

void BuildAdoptionPanel(Scene& scene, GameObject& canvas, game::AnimalDataManager& animals,
                        const EnclosureSpec& spec) {
  GameObject& panel = MakePanel(scene, canvas, spec.animalName + "AdoptionPanel", {0.5f, 0.5f}, {0, 0}, {980, 560});
  MakeLabel(scene, panel, "Title", "ADOPT A " + spec.title, {0.5f, 1}, {0, -40}, {900, 60}, 34);
  int count = static_cast<int>(spec.animals.size());
  for (int i = 0; i < count; ++i) {
    float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 320;
    GameObject& column = MakePanel(scene, panel, "Animal" + std::to_string(i), {0.5f, 0.5f}, {x, -10}, {290, 400},
                                   {0.2f, 0.22f, 0.28f, 1});
    animals.AnimalPic.emplace_back(MakePanel(scene, column, "Portrait", {0.5f, 1}, {0, -100}, {180, 180}, {1, 1, 1, 1})
                                       .GetComponent<engine::Image>());
    animals.AnimalNames.emplace_back(&MakeLabel(scene, column, "Name", "", {0.5f, 0.5f}, {0, -30}, {260, 40}));
    animals.Price.emplace_back(&MakeLabel(scene, column, "Price", "0", {0.5f, 0.5f}, {0, -75}, {260, 40}));
    animals.Adopt.emplace_back(&MakeButton(scene, column, "Adopt", "ADOPT", {0.5f, 0}, {0, 50}, {200, 64}));
    GameObject& marker = MakePanel(scene, column, "Adopted", {0.5f, 0}, {0, 50}, {200, 64}, {0.2f, 0.7f, 0.3f, 1});
    MakeLabel(scene, marker, "AdoptedLabel", "ADOPTED", {0.5f, 0.5f}, {0, 0}, {200, 64});
    animals.AnimalAdopted.emplace_back(marker.GetComponent<engine::Image>());
    animals.AnimalPicAdopted.emplace_back(
        MakePanel(scene, marker, "AdoptedPortrait", {0, 0.5f}, {-40, 0}, {60, 60}, {1, 1, 1, 1}).GetComponent<engine::Image>());
  }
  animals.Back = &MakeButton(scene, panel, "Back", "BACK", {1, 1}, {-90, -40}, {140, 60});
  panel.SetActive(false);
  animals.AnimalAdoptionPanel = &panel;
}

game::ObjectivesManager* ChapterObjectives(const Ref<game::AnimalEnlosureObjects>& enclosure) {
  return enclosure ? enclosure->EnclosureChapterObjective.Get() : nullptr;
}

// The crate arrives a moment after the animal is chosen and then asks for taps.
void BuildDelivery(Scene& scene, GameObject& root, game::AnimalDataManager& animals, float gateSide) {
  GameObject& crate = MakeShape(scene, "DeliveryBox", Shape::Box, {0, 0.6f, 0}, {1.4f, 1.2f, 1.4f}, kCrate,
                                &root.transform());
  CrateAnimator(crate);
  auto* arrival = crate.AddComponent<game::EventTriggersDelay>();
  arrival->EnableDelay = 1.5f;
  Ref<game::AnimalDataManager> manager(&animals);
  arrival->EnabledEvent.AddListener([manager] {
    if (manager) manager->StartBoxTapGame();
  });
  crate.SetActive(false);
  animals.DeliveryBox = &crate;
  GameObject& reveal = scene.CreateGameObject("TimelineAnimalPosition", &root.transform());
  reveal.transform().SetLocalPosition({gateSide * 3, 0, 0});
  animals.TimelineAnimalPosition = &reveal;
  animals.y = gateSide > 0 ? 90 : 270;
  for (const char* camera : {"BoxTapCam", "AnimalIntroCam"}) {
    GameObject& cam = scene.CreateGameObject(camera, &root.transform());
    cam.transform().SetLocalPosition({gateSide * 6, 3, 0});
    cam.SetActive(false);
    (std::string(camera) == "BoxTapCam" ? animals.BoxTapCam : animals.AnimalIntroCam) = &cam;
  }
}

void BuildAnimals(Scene& scene, GameObject& root, game::AnimalEnlosureObjects& enclosure,
                  const EnclosureSpec& spec, GameObject& canvas, GameObject& playerHud,
                  const SharedWidgets& shared, BuiltEnclosures& built) {
  GameObject& managerObject = scene.CreateGameObject(spec.animalName + "Adoption", &root.transform());
  auto& animals = *managerObject.AddComponent<game::AnimalDataManager>();
  enclosure.AnimalsDataManager = &animals;
  GameObject& parent = scene.CreateGameObject("Animals", &root.transform());
  animals.AnimalsParent = &parent;
  enclosure.Spawnpoint = &parent;
  float gateSide = spec.position.x < 0 ? 1.0f : -1.0f;
  for (std::size_t i = 0; i < spec.animals.size(); ++i) {
    const AnimalSpec& a = spec.animals[i];
    auto data = std::make_shared<game::AnimalData>();
    data->Name = a.name;
    data->Gender = a.gender;
    data->AnimalBreed = spec.animalName;
    data->AdoptionPriceVezozur = a.price;
    data->Pic = "portrait_" + spec.animalName + "_" + a.name;
    data->AnimalFact = a.fact;
    animals.Animals.push_back(data);
    built.animals.push_back(data);
    GameObject& spot = scene.CreateGameObject("AnimalSpawn" + std::to_string(i), &root.transform());
    spot.transform().SetLocalPosition({-2.5f * gateSide, 0, -3.5f + 7.0f * static_cast<float>(i)});
    spot.transform().SetLocalEulerAngles({0, gateSide > 0 ? 90.0f : 270.0f, 0});
    animals.AnimalSpwanPoints.emplace_back(&spot);
  }
  animals.TotalAnimals = static_cast<int>(spec.animals.size());
  animals.AnimalMalePrefab = AnimalModel(spec.animalName + "Male", spec.coat, true);
  animals.AnimalFemalePrefab = AnimalModel(spec.animalName + "Female", spec.coat, false);
  BuildAdoptionPanel(scene, canvas, animals, spec);
  BuildDelivery(scene, root, animals, gateSide);
  animals.AnimalAdopted_Text = shared.adoptedText;
  animals.AdoptionCompleteContinueButton = shared.continueButton;
  animals.TapBoxButton = shared.tapButton;
  animals.TapFillSlider = shared.tapSlider;
  animals.HUD = &playerHud;
  Ref<game::AnimalEnlosureObjects> enclosureRef(&enclosure);
  // The first animal opens the feeding and control stations' locks.
  animals.OnFirstAdoption.AddListener([enclosureRef] {
    if (!enclosureRef) return;
    enclosureRef->CheckStations();
    if (auto* objectives = ChapterObjectives(enclosureRef)) objectives->ObjectiveComplete(1);
  });
  managerObject.SetActive(false);
}

// A pad with a trigger that offers the station for its price on the unlock panel.
void BuildStationLock(Scene& scene, GameObject& root, game::GameProgressManager& gpm,
                      const SharedWidgets& shared, Ref<game::AnimalEnlosureObjects> enclosure,
                      const std::string& name, Vector3 at, int price, bool feeding,
                      Ref<GameObject>& lockField) {
  GameObject& lock = MakeShape(scene, name, Shape::Cylinder, at, {2, 0.1f, 2}, kLock, &root.transform());
  MakeShape(scene, name + "Padlock", Shape::Box, {0, 8, 0}, {0.4f, 6, 0.4f}, kLock, &lock.transform());
  auto& trigger = MakeTrigger(scene, name + "Trigger", lock, {0, 10, 0}, {1.2f, 20, 1.2f});
  Ref<game::GameProgressManager> zoo(&gpm);
  Ref<engine::Button> unlockButton = shared.unlockButton;
  trigger.EnterEvent.AddListener([zoo, unlockButton, enclosure, price, feeding] {
    if (!zoo || !enclosure) return;
    zoo->SetCost(price);
    zoo->UnlockEvents.RemoveAllListeners();
    zoo->UnlockEvents.AddListener([enclosure, feeding] {
      if (!enclosure) return;
      if (!feeding) {
        enclosure->UnlockAnimalControlStation();
        return;
      }
      enclosure->UnlockFeedingStation();
      if (auto* objectives = ChapterObjectives(enclosure)) objectives->ObjectiveComplete(2);
    });
    if (unlockButton) {
      unlockButton->onClick.RemoveAllListeners();
      unlockButton->onClick.AddListener([zoo, price] {
        if (zoo) zoo->UnlockItem(price);
      });
    }
    if (zoo->UnlockItemPanel) zoo->UnlockItemPanel->SetActive(true);
  });
  trigger.ExitEvent.AddListener([zoo] {
    if (zoo && zoo->UnlockItemPanel) zoo->UnlockItemPanel->SetActive(false);
  });
  lockField = &lock;
}

void BuildPurchasePoint(Scene& scene, GameObject& root, game::AnimalEnlosureObjects& enclosure,
                        const SharedWidgets& shared, Ref<GameObject> buyPanel, float gateSide) {
  GameObject& lock = MakeSolid(scene, "EnclosureLock", Shape::Box, {gateSide * kHalf, 1.2f, 0}, {0.5f, 2.4f, 4}, kLock,
                               &root.transform());
  enclosure.EnclosureLock = &lock;
  enclosure.EnclosureCostText = shared.buyPrice;
  auto& trigger = MakeTrigger(scene, "BuyEnclosureTrigger", root, {gateSide * 10.5f, 1, 0}, {3, 2, 4});
  Ref<game::AnimalEnlosureObjects> enclosureRef(&enclosure);
  Ref<engine::Button> buy = shared.buyButton;
  trigger.EnterEvent.AddListener([enclosureRef, buy, buyPanel] {
    if (!enclosureRef || enclosureRef->GetUnlockedState()) return;
    enclosureRef->UpdateEnclosureBuingprice();
    if (buy) {
      buy->onClick.RemoveAllListeners();
      buy->onClick.AddListener([enclosureRef] {
        if (enclosureRef) enclosureRef->BuyEnclosure();
      });
    }
    if (buyPanel) buyPanel->SetActive(true);
  });
  trigger.ExitEvent.AddListener([buyPanel] {
    if (buyPanel) buyPanel->SetActive(false);
  });
}

void BuildStations(Scene& scene, GameObject& root, game::GameProgressManager& gpm,
                   game::AnimalEnlosureObjects& enclosure, const EnclosureSpec& spec,
                   const SharedWidgets& shared, float gateSide) {
  auto pad = [&](const std::string& name, Vector3 at, Color color) -> GameObject& {
    return MakeShape(scene, name, Shape::Cylinder, at, {2, 0.1f, 2}, color, &root.transform());
  };
  Ref<game::AnimalEnlosureObjects> enclosureRef(&enclosure);
  GameObject& adoption = pad("AnimalAdoptionStation", {gateSide * 11, 0.05f, 5}, kAdoption);
  auto& adopt = MakeTrigger(scene, "AdoptionTrigger", adoption, {0, 10, 0}, {1.2f, 20, 1.2f});
  adopt.EnterEvent.AddListener([enclosureRef] {
    if (enclosureRef && enclosureRef->AnimalsDataManager) enclosureRef->AnimalsDataManager->Initialize();
  });
  enclosure.AnimalAdoptionStation = &adoption;

  GameObject& feeding = pad("FeedingStation", {gateSide * 4, 0.05f, -5}, kFeeding);
  MakeShape(scene, "Trough", Shape::Box, {0, 4, 0}, {0.8f, 4, 0.4f}, kFeeding, &feeding.transform());
  enclosure.FeedingStation = &feeding;
  BuildStationLock(scene, root, gpm, shared, enclosureRef, "AnimalFeedingStaionLock", {gateSide * 4, 0.05f, -5},
                   spec.feedingStationPrice, true, enclosure.AnimalFeedingStaionLock);
  enclosure.AnimalControlStation = &pad("AnimalControlStation", {gateSide * 4, 0.05f, 5}, kControl);
  BuildStationLock(scene, root, gpm, shared, enclosureRef, "AnimalControlLock", {gateSide * 4, 0.05f, 5},
                   spec.controlStationPrice, false, enclosure.AnimalControlLock);
  GameObject& cleaning = pad("EnclosureCleaningStation", {-gateSide * 4, 0.05f, -5}, kCleaning);
  scene.CreateGameObject("Cleaning", &cleaning.transform());  // carries the enclosure's cleaning
  enclosure.EnclosureCleaningStation = &cleaning;
  for (auto [name, field] : {std::pair{"ToyStation", &enclosure.ToyStation},
                             std::pair{"SpecialInteractionStation", &enclosure.SpecialInteractionStation},
                             std::pair{"AnimalShowerStation", &enclosure.AnimalShowerStation}}) {
    GameObject& station = pad(name, {-gateSide * 4, 0.05f, 5}, {0.6f, 0.6f, 0.6f, 1});
    station.SetActive(false);
    *field = &station;
  }

  GameObject& people = scene.CreateGameObject("PeoPle", &root.transform());
  for (int i = 0; i < 3; ++i)
    MakeShape(scene, "Visitor" + std::to_string(i), Shape::Capsule,
              {gateSide * 10, 1, -6.5f + 1.5f * static_cast<float>(i)}, {0.6f, 1, 0.6f}, kVisitor,
              &people.transform());
  enclosure.PeoPle = &people;
}

void BuildEnclosure(Scene& scene, game::GameProgressManager& gpm, GameObject& canvas, GameObject& playerHud,
                    const EnclosureSpec& spec, const SharedWidgets& shared, BuiltEnclosures& built) {
  GameObject& root = scene.CreateGameObject(spec.animalName + "Enclosure");
  root.transform().SetPosition(spec.position);
  float gateSide = spec.position.x < 0 ? 1.0f : -1.0f;
  auto data = std::make_shared<game::AnimalEnclosure>();
  data->AnimalName = spec.animalName;
  data->AnimalHousingLimit = static_cast<int>(spec.animals.size());
  auto& enclosure = *root.AddComponent<game::AnimalEnlosureObjects>();
  enclosure.AnimalEnclosureStatus = data;
  enclosure.EnclosurePrice = spec.price;
  BuildFence(scene, root, gateSide);
  BuildPurchasePoint(scene, root, enclosure, shared, gpm.BuyEnclosurePanel, gateSide);
  BuildStations(scene, root, gpm, enclosure, spec, shared, gateSide);
  BuildAnimals(scene, root, enclosure, spec, canvas, playerHud, shared, built);

  GameObject& gate = scene.CreateGameObject(spec.animalName + "Gate", &root.transform());
  gate.transform().SetLocalPosition({gateSide * 12.5f, 0, 0});
  gate.transform().SetLocalEulerAngles({0, gateSide > 0 ? 270.0f : 90.0f, 0});
  auto& arrival = MakeTrigger(scene, "ArrivalTrigger", root, {gateSide * 3, 1.5f, 0}, {22, 3, 18});

  built.enclosures.emplace_back(&enclosure);
  built.arrivals.emplace_back(&arrival);
  built.gates.emplace_back(&gate);
  built.data.push_back(data);
  gpm.AnimalEnlosureObjects.emplace_back(&enclosure);
}

}  // namespace

const std::vector<EnclosureSpec>& OrdinaryZooEnclosures() {
  static const std::vector<EnclosureSpec> specs = {
      {"Lion", "LION", 500, 300, 600, {0.85f, 0.65f, 0.3f, 1}, {-26, 0, 28},
       {{"Simba", "Male", 10, "A lion's roar can be heard eight kilometres away."},
        {"Nala", "Female", 10, "Lionesses do most of the hunting for the pride."}}},
      {"Zebra", "ZEBRA", 1500, 600, 900, {0.92f, 0.92f, 0.92f, 1}, {26, 0, 28},
       {{"Marty", "Male", 20, "No two zebras have the same stripes."},
        {"Zuri", "Female", 20, "A zebra foal can run an hour after it is born."}}},
      {"Giraffe", "GIRAFFE", 3000, 900, 1200, {0.9f, 0.7f, 0.35f, 1}, {-26, 0, -8},
       {{"Gerald", "Male", 30, "A giraffe's tongue is about half a metre long."},
        {"Gina", "Female", 30, "Giraffes sleep less than two hours a day."}}},
      {"Elephant", "ELEPHANT", 5000, 1200, 1500, {0.55f, 0.55f, 0.6f, 1}, {26, 0, -8},
       {{"Dumbo", "Male", 40, "Elephants greet each other by twining their trunks."},
        {"Ellie", "Female", 40, "An elephant eats up to 150 kilograms of food a day."}}},
  };
  return specs;
}

BuiltEnclosures BuildEnclosures(Scene& scene, game::GameProgressManager& gpm, GameObject& canvas,
                                GameObject& playerHud, const std::vector<EnclosureSpec>& specs) {
  SharedWidgets shared = BuildSharedWidgets(scene, gpm, canvas);
  BuiltEnclosures built;
  for (const EnclosureSpec& spec : specs) BuildEnclosure(scene, gpm, canvas, playerHud, spec, shared, built);
  return built;
}

}  // namespace content::zoo
