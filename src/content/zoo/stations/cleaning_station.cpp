// The cleaning station: a cyan pad with a trash can, six garbage spots over
// the enclosure, and the shovel the keeper carries while cleaning. The pad
// opens once five pieces lie about (an orange sign over it says so); stepping
// on it starts the cleaning, the first time through the cleaning tutorial;
// the orange exit pad ends it early.
#include <memory>

#include "content/trigger_volume.h"
#include "content/ui_kit.h"
#include "content/zoo/stations/care_station_parts.h"
#include "content/zoo/stations/station_builders.h"
#include "engine/anim/animator.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/care/enclosure_cleaning.h"
#include "game/care/enclosure_garbage.h"
#include "game/care/random_task_assigner.h"
#include "game/session/game_manager.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/player/state_ik.h"
#include "game/scripting/action_trigger.h"
#include "game/scripting/event_triggers.h"
#include "game/scripting/trigger_events.h"
#include "game/scripting/tutorial.h"
#include "game/zoo/game_progress_manager.h"

namespace content::zoo {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

constexpr engine::Color kCleaning{0.3f, 0.85f, 0.85f, 1};
constexpr engine::Color kDung{0.4f, 0.26f, 0.12f, 1};
constexpr engine::Color kAlert{1, 0.55f, 0.1f, 1};
constexpr engine::Color kMetal{0.55f, 0.58f, 0.62f, 1};
// Spots on the enclosure's floor, clear of the stations (east gate; mirrored for west).
constexpr Vector3 kSpots[] = {{-1, 0, -2.5f}, {2, 0, 1}, {-2.5f, 0, 2}, {6, 0, -1}, {-6, 0, -3}, {0.5f, 0, 4.5f}};

// The function runs on the root of each instance, so every pile builds its own shapes. The yellow
// marker above it starts hidden.
engine::Prefab DungPile() {
  return {"Dung", [](GameObject& root) {
            engine::Scene& scene = *root.GetScene();
            MakeShape(scene, "PieceMarker", Shape::Sphere, {0, 1.4f, 0}, {0.35f, 0.35f, 0.35f}, {1, 0.9f, 0.1f, 1},
                      &root.transform())
                .SetActive(false);
            MakeShape(scene, "Lump", Shape::Sphere, {0, 0.15f, 0}, {0.6f, 0.3f, 0.5f}, kDung, &root.transform());
            MakeShape(scene, "Lump", Shape::Sphere, {0.2f, 0.3f, 0.1f}, {0.35f, 0.25f, 0.3f}, kDung, &root.transform());
          }};
}

// Spot i, its trigger and its entry in cleaning.Garbage belong together: the listeners pass i to
// the cleaning as the number of the piece.
void BuildSpots(StationContext& context, GameObject& station, game::EnclosureCleaning& cleaning) {
  Ref<game::EnclosureCleaning> cleaningRef(&cleaning);
  const std::string& animal = context.enclosureSpec.animal;
  // Stepping from one pile onto the next may report the new enter before the
  // old exit; only leaving the pile the button is for takes the button away.
  auto current = std::make_shared<int>(-1);
  for (int i = 0; i < static_cast<int>(std::size(kSpots)); ++i) {
    // The gate side flips x only: with a gateSide of -1 the spot at x 6 moves to -6, while z stays
    // as it is.
    Vector3 local{context.enclosureSpec.gateSide * kSpots[i].x, 0.05f, kSpots[i].z};
    GameObject& spot = context.scene.CreateGameObject("GarbageSpot" + std::to_string(i), &station.transform());
    // kSpots is relative to the enclosure but the spot is a child of the station, so the station's
    // own offset is taken out. For a station at {4, 0, 1}, the spot {2, 0.05, 1} gets the local
    // position {-2, 0.05, 0} and still ends up at {2, 0.05, 1} in the enclosure.
    spot.transform().SetLocalPosition(local - context.at);
    auto& trigger = MakeTriggerVolume(context.scene, "PieceTrigger", spot, {0, 1, 0}, {2, 2, 2});
    trigger.gameObject().SetActive(false);
    // The shared number is kept alive by the listeners' copies of the pointer after this function
    // returns. Entering outside a cleaning leaves it unchanged, so the matching exit does nothing
    // either.
    trigger.EnterEvent.AddListener([cleaningRef, current, i] {
      if (!cleaningRef || !cleaningRef->IsCleaning()) return;
      *current = i;
      cleaningRef->AssignGarbageCleaningEvent(i);
    });
    // Going from pile 1 to pile 2 with the enter reported first: the enter sets current to 2, then
    // the exit of pile 1 finds 2 instead of 1 and returns, so pile 2 keeps its button. With the
    // exit first, current goes to -1 and then to 2.
    trigger.ExitEvent.AddListener([cleaningRef, current, i] {
      if (!cleaningRef || *current != i) return;
      *current = -1;
      cleaningRef->RemoveGarbageCleaningEvent();
    });
    auto* garbage = spot.AddComponent<game::EnclosureGarbage>();
    // The animal and the number keep the ids apart within the enclosure: an animal called "Lion"
    // gets "LionGarbage0" to "LionGarbage5".
    garbage->GarbageId = animal + "Garbage" + std::to_string(i);
    garbage->GarbagePrefab = DungPile();
    garbage->GenerateRandomGarbageScale = true;
    // Appended in loop order, so that the position in the list agrees with the i the triggers
    // pass.
    cleaning.Garbage.emplace_back(garbage);
  }
}

// The shovel and the bin go with the keeper while cleaning.
void BuildTools(StationContext& context, GameObject& station, game::EnclosureCleaning& cleaning) {
  engine::Scene& scene = context.scene;
  GameObject& shovel = scene.CreateGameObject("Shovel", &station.transform());
  MakeShape(scene, "Handle", Shape::Cylinder, {0.45f, 1.0f, 0.3f}, {0.06f, 0.7f, 0.06f}, {0.6f, 0.4f, 0.2f, 1},
            &shovel.transform());
  MakeShape(scene, "Blade", Shape::Box, {0.45f, 0.3f, 0.45f}, {0.35f, 0.05f, 0.4f}, kMetal, &shovel.transform());
  cleaning.ShovelPoo =
      &MakeShape(scene, "ShovelPoo", Shape::Sphere, {0.45f, 0.4f, 0.45f}, {0.28f, 0.16f, 0.28f}, kDung, &shovel.transform());
  // Hidden separately from the shovel, so the load can appear and vanish while the shovel stays in
  // view.
  cleaning.ShovelPoo->SetActive(false);
  shovel.SetActive(false);
  cleaning.TrashCanShovel = &shovel;
  GameObject& bin = MakeShape(scene, "TrashBin", Shape::Cylinder, {-0.6f, 0.45f, 0.1f}, {0.45f, 0.45f, 0.45f},
                              {0.2f, 0.55f, 0.3f, 1}, &station.transform());
  // The keeper's left hand holds the bin's rim while it shows.
  GameObject& rim = scene.CreateGameObject("TrashBinRim", &bin.transform());
  rim.transform().SetLocalPosition({0.4f, 1, 0});
  auto* hold = bin.AddComponent<game::StateIK>();
  hold->Manual = false;
  hold->IsPlayer = true;
  hold->LeftHand = &rim.transform();
  bin.SetActive(false);
  cleaning.TrashBinIK = &bin;
  Ref<GameObject> shovelRef(&shovel), binRef(&bin);
  // Runs at each start of a cleaning, because the player is looked up then and not at build time.
  // Without a GameManager or a player the tools stay under the station.
  cleaning.OnGarbageCleningStart.AddListener([shovelRef, binRef] {
    game::GameManager* game = game::GameManager::Instance();
    if (!game || !game->Player) return;
    for (const Ref<GameObject>& tool : {shovelRef, binRef})
      if (tool) {
        // Read before the parent changes and written back after it, so an offset laid out around
        // the station becomes the same offset from the keeper: the bin's {-0.6, 0.45, 0.1} ends up
        // at the keeper's left. A later start finds the same numbers and changes nothing.
        Vector3 local = tool->transform().LocalPosition();
        tool->transform().SetParent(&game->Player->transform(), false);
        tool->transform().SetLocalPosition(local);
      }
  });
  auto* pickup = cleaning.gameObject().AddComponent<game::ActionTrigger>();
  pickup->IsPlayer = true;
  pickup->ActionToPerform = "PickUp";
  cleaning.PickupAction = pickup;
}

// The layer itself stays active; the button and the bar are hidden one by one, so the cleaning can
// show each when it needs it. The alert goes on the Panels layer instead and has its own OK
// button.
void BuildControls(StationContext& context, game::EnclosureCleaning& cleaning) {
  engine::Scene& scene = context.scene;
  const std::string& animal = context.enclosureSpec.animal;
  GameObject& layer = MakeControlsLayer(context, animal + "CleaningControls");
  cleaning.CleaningButton = &MakeButton(scene, layer, animal + "CleanButton", "CLEAN", {0.5f, 0}, {0, 110}, {260, 100});
  cleaning.CleaningButton->gameObject().SetActive(false);
  GameObject& bar = MakePanel(scene, layer, animal + "GarbageBar", {0.5f, 0}, {0, 215}, {420, 36}, {0.2f, 0.2f, 0.2f, 0.9f});
  MakeLabel(scene, bar, "GarbageBarLabel", "GARBAGE LEFT", {0.5f, 1}, {0, 22}, {420, 36}, 22);
  cleaning.GarbageBar = bar.AddComponent<engine::Slider>();
  // The bar only displays how much is left; the keeper cannot drag it.
  cleaning.GarbageBar->interactable = false;
  bar.SetActive(false);

  GameObject& alert = context.layers.Panel(HudLayer::Panels, animal + "GarbageAlert", {0.5f, 0.62f}, {0, 0}, {640, 230},
                                           {0.45f, 0.25f, 0.08f, 0.95f});
  // The text starts empty and is handed to the cleaning together with its panel.
  cleaning.GarbageAlertText = &MakeLabel(scene, alert, "GarbageAlertText", "", {0.5f, 0.62f}, {0, 0}, {600, 120}, 24);
  MakeButton(scene, alert, animal + "GarbageAlertOk", "OK", {0.5f, 0}, {0, 45}, {160, 60})
      .onClick.AddListener(engine::HideObject(&alert));
  alert.SetActive(false);
  cleaning.GarbageAlertPanel = &alert;
}

// Entering the open area cleans this enclosure; the tutorial starts the keeper
// on the marker among the garbage.
void WireTriggers(StationContext& context, GameObject& station, game::EnclosureCleaning& cleaning) {
  engine::Scene& scene = context.scene;
  Ref<game::GameProgressManager> zoo = context.zoo;
  Ref<game::AnimalEnlosureObjects> enclosure(&context.enclosure);
  Ref<game::EnclosureCleaning> cleaningRef(&cleaning);
  GameObject& start = scene.CreateGameObject("CleaningStartMarker", &station.transform());
  // At x 1.5 the marker is outside the entry trigger, which reaches 1.2 from the station's middle,
  // so a keeper placed here is not standing at its centre.
  start.transform().SetLocalPosition({1.5f, 0, 2});
  Ref<engine::Transform> startRef(&start.transform());

  auto& enter = MakeTriggerVolume(scene, "CleaningTrigger", station, {0, 1.5f, 0}, {2.4f, 3, 2.4f});
  // Starts closed; the cleaning receives this object as its EnterTrigger, to open and close the
  // pad.
  enter.gameObject().SetActive(false);
  enter.EnterEvent.AddListener([zoo, enclosure, startRef] {
    if (!zoo) return;
    game::TutorialManger* tutorials = game::TutorialManger::Instance();
    // The tutorial manager is shared while each enclosure has its own marker, so the start
    // position is set again on every entry, before the cleaning can begin the tutorial.
    if (tutorials && !tutorials->Tutorials.empty() && tutorials->Tutorials.front())
      tutorials->Tutorials.front()->SetStartPlayerPos(startRef.Get());
    // StartCleaning takes no argument, so the zoo has to know the enclosure's number before that
    // call. Swapping the two would start with the number left from an earlier entry.
    zoo->setCurrentcleaningIndex(EnclosureNumber(zoo, enclosure.Get()));
    zoo->StartCleaning();
  });
  cleaning.EnterTrigger = &enter.gameObject();

  GameObject& exit = scene.CreateGameObject("CleaningExit", &station.transform());
  // The exit trigger spans x 2.1 to 3.5 and the entry trigger ends at 1.2, so the two do not
  // overlap and starting a cleaning does not at once end it.
  exit.transform().SetLocalPosition({2.8f, 0, 0});
  MakeShape(scene, "ExitPad", Shape::Cylinder, {0, 0, 0}, {1.4f, 0.1f, 1.4f}, kAlert, &exit.transform());
  MakeTriggerVolume(scene, "CleaningExitTrigger", exit, {0, 1.5f, 0}, {1.4f, 3, 1.4f})
      .EnterEvent.AddListener(cleaningRef, &game::EnclosureCleaning::ExitGarbageCleaning);
  exit.SetActive(false);
  cleaning.ExitTrigger = &exit;
  cleaning.OnGarbageCleningStart.AddListener(engine::ShowObject(&exit));
  // The exit event alone does not count as success: leaving with two pieces left reports nothing,
  // and only a count of 0 completes the quest for this enclosure.
  cleaning.OnGarbageCleaningExit.AddListener([zoo, enclosure, cleaningRef] {
    if (!cleaningRef || cleaningRef->GarbageCount() > 0) return;
    if (game::RandomTaskAssigner* quests = ZooQuests(zoo))
      quests->CleaningEnclosureTaskComplete(EnclosureNumber(zoo, enclosure.Get()));
  });
}

}  // namespace

// The cleaning component is created first because the four build steps after it fill in its fields
// and listen to its events.
void BuildCleaningStation(StationContext& context) {
  GameObject& station = MakeStationRoot(context, "EnclosureCleaningStation");
  // The first child carries the enclosure's cleaning, which starts its garbage
  // cycle whenever the station is shown.
  GameObject& object = context.scene.CreateGameObject("Cleaning", &station.transform());
  auto& cleaning = *object.AddComponent<game::EnclosureCleaning>();
  cleaning.EnclosureTitle = context.enclosureSpec.animal;
  object.AddComponent<game::EventTriggers>()->EnabledEvent.AddListener(&cleaning, &game::EnclosureCleaning::Initialize);
  // Created after the "Cleaning" object, which has to remain the station's first child.
  MakeStationPad(context, station, kCleaning);
  MakeShape(context.scene, "TrashCan", Shape::Cylinder, {1.3f, 0.5f, 0}, {0.6f, 0.5f, 0.6f}, kMetal, &station.transform());
  MakeFloatingIcon(context.scene, station, "CleaningSign", 3.2f, kCleaning, Shape::Box);
  // The height keeps the two signs apart even when they bob out of step: the lower one peaks at
  // 3.5 plus half a board, 4.05, and this one's lower edge never drops below 4.6 minus 0.55, also
  // 4.05.
  cleaning.CleaningHud = &MakeFloatingIcon(context.scene, station, "NeedsCleaning", 4.6f, kAlert, Shape::Sphere);
  cleaning.CleaningHud->SetActive(false);
  BuildSpots(context, station, cleaning);
  BuildTools(context, station, cleaning);
  BuildControls(context, cleaning);
  WireTriggers(context, station, cleaning);
  // Hidden only once everything is wired, so that showing the station later raises the enabled
  // event and initializes the cleaning.
  station.SetActive(false);
  context.enclosure.EnclosureCleaningStation = &station;
}

}  // namespace content::zoo
