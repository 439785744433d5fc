// The random quests' widgets: the QUESTS button with its news dot, the menu
// (a line, SKIP and CLAIM per quest, the chest and its bar), the list of
// quests under the objective strip, the pop-up, and a star with an on-screen
// QUEST marker over the station of each enclosure a quest sends the keeper to.
#include "content/shapes.h"
#include "content/ui_kit.h"
#include "content/zoo/care.h"
#include "content/zoo/stations/care_station_parts.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/markers/world_marker.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/care/random_task_assigner.h"
#include "game/care/rewarded_task.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/scripting/event_triggers.h"
#include "game/zoo/on_screen_objectives_and_quest.h"

namespace content::zoo {

using engine::GameObject;
using engine::Ref;

namespace {

constexpr engine::Color kQuestStar{1, 0.85f, 0.1f, 1};
// Each name is used twice in BuildQuestMenu: as the name of the task's object and, after the scene
// prefix, as its TaskName.
const char* const kTaskKinds[] = {"FeedingTask", "CleaningTask", "ShoweringTask"};

// Makes one row per quest slot. The assigner's widget lists each grow by one entry per round, so
// entry 1 in each of them belongs to the second row; a widget left out of one round would shift
// the rest.
void BuildRows(engine::Scene& scene, GameObject& menu, game::RandomTaskAssigner& quests) {
  for (int slot = 0; slot < 3; ++slot) {
    // Row centres fall at 150, 55 and -40; with a height of 84 the step of 95 leaves a gap of 11.
    float y = 150 - 95 * static_cast<float>(slot);
    std::string n = std::to_string(slot);
    GameObject& row = MakePanel(scene, menu, "QuestRow" + n, {0.5f, 0.5f}, {0, y}, {720, 84}, {0.2f, 0.22f, 0.28f, 1});
    quests.ObjectivesText.emplace_back(
        &MakeLabel(scene, row, "QuestText", "Task currently unavailable.", {0, 0.5f}, {220, 0}, {420, 70}, 24));
    auto& skip = MakeButton(scene, row, "SkipQuest" + n, "SKIP (AD)", {1, 0.5f}, {-95, 0}, {170, 64});
    // The slot is bound now, so the assigner learns which quest was pressed without looking at the
    // button.
    skip.onClick.AddListener(&quests, &game::RandomTaskAssigner::SkipTaskWithAd, slot);
    quests.SkipTaskButton.emplace_back(&skip);
    auto& claim = MakeButton(scene, row, "ClaimQuest" + n, "CLAIM 100", {1, 0.5f}, {-95, 0}, {170, 64});
    claim.onClick.AddListener(&quests, &game::RandomTaskAssigner::ClaimObjectiveCompleteReward, slot);
    quests.ClaimRewardButton.emplace_back(&claim);
    // Skip, claim and claimed share one place and size at the row's right end, so no more than one
    // of them should show at a time.
    GameObject& claimed = MakePanel(scene, row, "Claimed" + n, {1, 0.5f}, {-95, 0}, {170, 64}, {0.2f, 0.6f, 0.3f, 1});
    MakeLabel(scene, claimed, "ClaimedText", "CLAIMED", {0.5f, 0.5f}, {0, 0}, {170, 64}, 24);
    quests.ClaimedImage.emplace_back(claimed.GetComponent<engine::Image>());
    // The row starts with its text alone; which of the three appears depends on the state of the
    // quest and is left to the assigner.
    for (GameObject* hidden : {&skip.gameObject(), &claim.gameObject(), &claimed}) hidden->SetActive(false);
  }
}

// Two chest pictures lie on the same spot, grey for not yet earned and gold for earned. The
// assigner gets both so that it can swap them.
void BuildChest(engine::Scene& scene, GameObject& menu, game::RandomTaskAssigner& quests) {
  GameObject& bar = MakePanel(scene, menu, "ChestBar", {0.5f, 0}, {-90, 150}, {440, 36}, {0.2f, 0.2f, 0.2f, 1});
  quests.GemsRewardSlider = bar.AddComponent<engine::Slider>();
  // The bar only shows progress; the player must not be able to drag it.
  quests.GemsRewardSlider->interactable = false;
  MakeLabel(scene, bar, "ChestBarLabel", "ALL THREE QUESTS OPEN THE CHEST", {0.5f, 1}, {0, 22}, {440, 34}, 20);
  quests.ChestFaded = MakePanel(scene, menu, "ChestFaded", {0.5f, 0}, {220, 150}, {90, 70}, {0.4f, 0.4f, 0.4f, 1})
                          .GetComponent<engine::Image>();
  quests.ChestAquired = MakePanel(scene, menu, "ChestAquired", {0.5f, 0}, {220, 150}, {90, 70}, {0.95f, 0.75f, 0.15f, 1})
                            .GetComponent<engine::Image>();
  // Each chest carries its own label as a child, so the text goes away with the picture it belongs
  // to.
  for (engine::Image* chest : {quests.ChestFaded.Get(), quests.ChestAquired.Get()})
    MakeLabel(scene, chest->gameObject(), "ChestLabel", "CHEST", {0.5f, 0.5f}, {0, 0}, {90, 40}, 20);
  quests.ChestAquired->gameObject().SetActive(false);
  auto& claim = MakeButton(scene, menu, "ClaimChest", "OPEN CHEST: 10 GEMS", {0.5f, 0}, {-90, 80}, {360, 64});
  claim.onClick.AddListener(&quests, &game::RandomTaskAssigner::ClaimGemsReward);
  claim.gameObject().SetActive(false);
  quests.ClaimGemsButton = &claim;
}

// Fills the menu while it is active and hides it afterwards. The button that opens it lives on the
// HUD layer, outside the menu, so it stays within reach while the menu is closed.
GameObject& BuildMenu(engine::Scene& scene, HudLayers& layers, game::RandomTaskAssigner& quests) {
  GameObject& menu = layers.Panel(HudLayer::Panels, "QuestMenu", {0.5f, 0.5f}, {0, 0}, {780, 620});
  MakeLabel(scene, menu, "QuestMenuTitle", "QUESTS", {0.5f, 1}, {0, -40}, {700, 60}, 34);
  BuildRows(scene, menu, quests);
  BuildChest(scene, menu, quests);
  auto& close = MakeButton(scene, menu, "CloseQuests", "CLOSE", {1, 1}, {-90, -40}, {150, 60});
  close.onClick.AddListener(engine::HideObject(&menu));
  quests.ClosePanelButton = &close;
  // Large enough to cover the rows: it spans from 200 down to -100 around the menu's centre, and
  // the rows reach from 192 to -82.
  GameObject& none = MakePanel(scene, menu, "NoQuestsPanel", {0.5f, 0.5f}, {0, 50}, {720, 300}, {0.12f, 0.14f, 0.18f, 1});
  MakeLabel(scene, none, "NoQuestsText", "New quests are on their way.", {0.5f, 0.5f}, {0, 0}, {680, 80}, 28);
  none.SetActive(false);
  quests.NoQuestsPanel = &none;
  menu.SetActive(false);

  auto& open = layers.Button(HudLayer::Hud, "QuestsButton", "QUESTS", {1, 1}, {-110, -150}, {180, 70});
  open.onClick.AddListener(engine::ShowObject(&menu));
  quests.QuestsShowButton = &open;
  // A child of the button, so it moves and hides with it.
  GameObject& dot = MakePanel(scene, open.gameObject(), "QuestNews", {1, 1}, {-6, -6}, {26, 26}, {0.9f, 0.15f, 0.15f, 1});
  dot.SetActive(false);
  quests.Indicators.emplace_back(&dot);
  return menu;
}

// The quest lines under the objective strip, each with its tick.
Ref<game::OnScreenObjectivesAndQuest> BuildQuestList(engine::Scene& scene, HudLayers& layers) {
  GameObject& list = layers.Panel(HudLayer::Hud, "QuestList", {0, 1}, {260, -250}, {480, 120}, {0, 0, 0, 0});
  // The list's panel is fully transparent, so without this it could catch clicks meant for what
  // lies behind it.
  list.GetComponent<engine::Image>()->raycastTarget = false;
  auto* onScreen = list.AddComponent<game::OnScreenObjectivesAndQuest>();
  // The three lists grow together, so one index gives the text, the tick and the whole line of a
  // quest. Lines sit 20, 60 and 100 below the panel's top, which fills its height of 120.
  for (int slot = 0; slot < 3; ++slot) {
    GameObject& line = MakePanel(scene, list, "QuestLine" + std::to_string(slot), {0.5f, 1},
                                 {0, -20 - 40 * static_cast<float>(slot)}, {480, 36}, {0.1f, 0.12f, 0.16f, 0.7f});
    onScreen->QuestsText.emplace_back(&MakeLabel(scene, line, "QuestLineText", "", {0.5f, 0.5f}, {20, 0}, {420, 34}, 20));
    GameObject& box = MakePanel(scene, line, "QuestBox", {0, 0.5f}, {22, 0}, {26, 26}, {1, 1, 1, 1});
    onScreen->QuestCheckbox.emplace_back(
        &MakePanel(scene, box, "QuestTick", {0.5f, 0.5f}, {0, 0}, {18, 18}, {0.2f, 0.8f, 0.3f, 1}));
    // Only the tick is hidden here; its white box stays, so an unfinished quest shows an empty
    // box.
    onScreen->QuestCheckbox.back()->SetActive(false);
    onScreen->Quests.emplace_back(&line);
    line.SetActive(false);
  }
  onScreen->QuestPanel = &list;
  return onScreen;
}

GameObject& BuildPopup(engine::Scene& scene, HudLayers& layers) {
  GameObject& popup = layers.Panel(HudLayer::Panels, "QuestCompletePopup", {0.5f, 0.8f}, {0, -100}, {520, 90},
                                   {0.9f, 0.65f, 0.1f, 0.95f});
  MakeLabel(scene, popup, "PopupText", "QUEST COMPLETE", {0.5f, 0.5f}, {0, 0}, {500, 80}, 32);
  auto* entry = popup.AddComponent<engine::TweenAnimation>();
  entry->id = "PanelIn";
  entry->animationType = engine::TweenAnimationType::Scale;
  entry->endValueV3 = {0.6f, 0.6f, 1};
  // Plays from 0.6 of the size up to full size rather than down to 0.6.
  entry->isFrom = true;
  entry->duration = 0.3f;
  // Lets the pop-up grow even while the game's time is stopped.
  entry->ignoreTimeScale = true;
  auto* hide = popup.AddComponent<game::EventTriggersDelay>();
  // Two seconds after the pop-up is switched on it hides itself, so the code that shows it need
  // not close it.
  hide->EnableDelay = 2;
  hide->EnabledEvent.AddListener(engine::HideObject(&popup));
  popup.SetActive(false);
  return popup;
}

// A star over the station the quest sends the keeper to (over the enclosure
// when it has no such station).
ObjectRef QuestStar(engine::Scene& scene, const game::AnimalEnlosureObjects& enclosure, const ObjectRef& station,
                    const std::string& name) {
  GameObject& parent = station ? *station : enclosure.gameObject();
  GameObject& star = MakeFloatingIcon(scene, parent, name, 5.6f, kQuestStar, Shape::Sphere);
  // The quest's target shows on the screen's edge from anywhere in the zoo.
  auto* marker = star.AddComponent<engine::WorldMarker>();
  // The marker sits on the star's own object, so hiding the star takes the QUEST label off the
  // screen too.
  marker->label = "QUEST";
  marker->color = {1, 0.55f, 0.1f, 1};
  marker->offset = {0, 1, 0};
  star.SetActive(false);
  return &star;
}

}  // namespace

Ref<game::RandomTaskAssigner> BuildQuestMenu(engine::Scene& scene, const ZooSpec& zoo, HudLayers& layers,
                                             const EnclosureParts& enclosures) {
  GameObject& object = scene.CreateGameObject("Quests");
  auto& quests = *object.AddComponent<game::RandomTaskAssigner>();
  const std::string& prefix = zoo.scenes.gameplay;
  // The prefix keeps the names of one gameplay scene apart from another's: with the prefix Zoo
  // they are ZooQuestsSet and, below, ZooFeedingTask.
  quests.QuestPref = prefix + "QuestsSet";
  for (const char* kind : kTaskKinds) {
    auto* task = scene.CreateGameObject(kind, &object.transform()).AddComponent<game::RewardedTask>();
    task->TaskName = prefix + kind;
    quests.AvailableTasks.emplace_back(task);
  }
  quests.AnimalEnclosures = enclosures.enclosures;
  // Adds one star of each kind per enclosure, in the order of AnimalEnclosures, so index 2 in each
  // of the three lists means the third enclosure. A missing station still gets a star, which keeps
  // the lists equally long.
  for (const auto& enclosure : enclosures.enclosures) {
    quests.FeedingHUDs.push_back(QuestStar(scene, *enclosure, enclosure->FeedingStation, "FeedingQuestStar"));
    quests.CleaningHUDs.push_back(
        QuestStar(scene, *enclosure, enclosure->EnclosureCleaningStation, "CleaningQuestStar"));
    quests.ShoweringHUDs.push_back(QuestStar(scene, *enclosure, enclosure->AnimalShowerStation, "ShoweringQuestStar"));
  }
  BuildMenu(scene, layers, quests);
  quests.OnScreen_Obj_Ques = BuildQuestList(scene, layers);
  quests.ObjectiveCompletePopupPanel = &BuildPopup(scene, layers);
  return &quests;
}

}  // namespace content::zoo
