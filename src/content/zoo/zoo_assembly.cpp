/*
 * Hands the finished parts of a zoo to the managers that run it. AssembleZoo takes one ZooParts
 * and passes its groups to helpers, which copy references, prices and pref names into manager
 * fields or add listeners to events. No scene objects are created here, so they must exist before
 * AssembleZoo is called. AssembleBoothUpgrades depends on the event list that AssembleEconomy
 * sizes, so those two calls keep their order.
 */
#include "content/zoo/zoo_assembly.h"

#include "content/zoo/zoo_hud.h"

#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/camera/chase_camera.h"
#include "game/player/camera_manager.h"
#include "game/player/controller_input_manager.h"
#include "engine/ui/widget_group.h"
#include "game/session/environment_scene_load_manager.h"
#include "game/session/game_manager.h"
#include "game/core/pref_components.h"
#include "game/core/pref_keys.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/enclosures/locked_zones_handler.h"
#include "game/scripting/instance_manager.h"
#include "game/scripting/ui_manager.h"
#include "game/zoo/chapter.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/game_progress_resetter.h"
#include "game/care/random_task_assigner.h"

namespace content::zoo {

namespace {

// Copies the spec's economy and pref names, then wires the first visit and the booth objects.
// firstPlay is the component BuildManagers puts beside the progress manager, and it gets its pref
// name here before OnFirstPlay is wired to it.
void AssembleEconomy(game::GameProgressManager& gpm, const ZooSpec& zoo, const EconomyParts& economy,
                     const engine::Ref<game::SetPRefOfObject>& firstPlay) {
  gpm.ZooType = zoo.type;
  gpm.SceneName = zoo.scenes.gameplay;
  gpm.TicketBoothPrices = zoo.economy.boothPrices;
  // One event for each step between neighbouring prices, so four prices give three events. The
  // price list needs at least one entry.
  gpm.TicketBoothUpgradeEvents.resize(zoo.economy.boothPrices.size() - 1);
  gpm.IncomingDuzivariMultiplier = zoo.economy.incomeMultiplier;
  gpm.IncomeTime = zoo.economy.incomeWait;
  gpm.TicketBoothPref = zoo.prefs.ticketBooth;
  gpm.UnlockedLevelsCount = zoo.prefs.unlockedLevels;
  gpm.NewZooPref = zoo.prefs.newZoo;
  gpm.MapTutPref = zoo.prefs.mapTutorial;
  gpm.FirstPlayDelay = zoo.economy.firstVisitDelay;
  firstPlay->Pref = std::string(game::keys::kFirstPlay);
  // The first visit has two listeners, added in this order: the spec's cash is paid, then the
  // first-play pref is set to 1.
  gpm.OnFirstPlay.AddListener(gpm, &game::GameProgressManager::AddCash, zoo.economy.firstVisitCash);
  gpm.OnFirstPlay.AddListener(firstPlay, &game::SetPRefOfObject::SetPref, 1);
  gpm.TicketBooths = economy.booths;
  gpm.TicketBoothWorkers = economy.workers;
  // The same station object fills this field and TicketBoothUnlockTrigger, so replacing it means
  // changing both.
  gpm.TicketBootStation = economy.boothStation;
  gpm.TicketBoothUnlockTrigger = economy.boothStation;
  gpm.WalkingPeople = economy.walkingPeople;
  gpm.EnclosurPopulationParent = economy.enclosurePopulation;
}

// An upgrade shows the new booth at once and says when it pays more: the
// income unit follows the booth level at the next visit.
void AssembleBoothUpgrades(game::GameProgressManager& gpm, const ZooSpec& zoo, const EconomyParts& economy,
                           const HudParts& hud) {
  const std::vector<int>& prices = zoo.economy.boothPrices;
  // Event i leads from booth i to booth i + 1. The second test stops at the last pair of models:
  // with three events but three booths, events 0 and 1 are wired, event 2 gets no listener, and
  // booths[i + 1] stays inside the list.
  for (std::size_t i = 0; i < gpm.TicketBoothUpgradeEvents.size() && i + 1 < economy.booths.size(); ++i) {
    auto& upgrade = gpm.TicketBoothUpgradeEvents[i];
    upgrade.AddListener(engine::HideObject(economy.booths[i]));
    upgrade.AddListener(engine::ShowObject(economy.booths[i + 1]));
    // The division drops the remainder before the multiplication. A price of 5000 gives 4999 /
    // 1000 = 4, and a multiplier of 10 makes the unit 40. Subtracting 1 keeps an exact 5000 in the
    // lower band; 5001 would give 5 and a unit of 50.
    const int unit = (prices[i + 1] - 1) / 1000 * zoo.economy.incomeMultiplier;
    const std::string text = "NEW BOOTH! +" + std::to_string(unit) + " CASH A PAYMENT FROM YOUR NEXT VISIT";
    // The lambda keeps its own copies of the widget handles and the text, because it runs after
    // this function's locals are gone. The text is set before the notice is shown, so an earlier
    // message does not appear first. Hiding it again is left to the delay set up in
    // BuildBoothPanel.
    upgrade.AddListener([notice = hud.boothNotice, label = hud.boothNoticeText, text] {
      engine::SetText(label, text);
      engine::SetActive(notice, true);
    });
  }
}

// Stores widgets that BuildZooHud has already made. The two chapter reward buttons arrive without
// click listeners and the chapter labels without text, so the HUD code gives them no behaviour of
// its own.
void AssembleHud(game::GameProgressManager& gpm, const HudParts& hud) {
  gpm.DuzivariText = hud.duzivari;
  gpm.VezozurText = hud.vezozur;
  gpm.TicketBoothPanel = hud.boothPanel;
  gpm.TicketBoothCost = hud.boothCost;
  gpm.NotEnoughCashPanel = hud.lowFunds;
  gpm.NotEnoughCashTitle = hud.lowTitle;
  gpm.NotEnoughCashAmount = hud.lowAmount;
  gpm.DuzivariAdButton = hud.cashAd;
  gpm.VezozurAdButton = hud.gemsAd;
  gpm.ChapterCompletePanel = hud.chapterComplete;
  gpm.ChapterCompleteText = hud.chapterText;
  gpm.AnimalImage = hud.chapterPicture;
  gpm.ChapterCompleteCoinText = hud.chapterCoins;
  gpm.ChapterCompleteGemText = hud.chapterGems;
  gpm.ChapterCompleteRewardButton = hud.chapterReward;
  gpm.ChapterCompleteRewardX2Button = hud.chapterRewardX2;
  gpm.RewardPanel = hud.rewardPanel;
  // The order counts: the gem icon is entry 0 and the cash icon entry 1, as BuildRewardPanels
  // lists them.
  gpm.RewardIcons = hud.rewardIcons;
  gpm.RewardedAmountText = hud.rewardAmount;
}

// The first chapter keeps the other enclosures out of sight.
void AssembleEnclosures(game::GameProgressManager& gpm, const ZooSpec& zoo, const EnclosureParts& enclosures) {
  const SharedWidgets& shared = enclosures.shared;
  gpm.BuyEnclosurePanel = shared.buyPanel;
  gpm.UnlockItemPanel = shared.unlockPanel;
  gpm.Cost_Text = shared.unlockCost;
  gpm.AdoptionCompletePanel = shared.adoptionComplete;
  gpm.AnimalEnlosureObjects = enclosures.enclosures;
  // The story needs at least one chapter. The first one names its enclosure by index, and the loop
  // collects the rest: with three enclosures and first = 1, enclosures 0 and 2 are added.
  const int first = zoo.story.chapters.front().enclosure;
  for (std::size_t i = 0; i < enclosures.enclosures.size(); ++i)
    if (static_cast<int>(i) != first) gpm.OtherEnclosures.emplace_back(&enclosures.enclosures[i]->gameObject());
}

void AssembleStoryAndMap(game::GameProgressManager& gpm, const StoryParts& story, const MapParts& map) {
  gpm.Chapters = story.chapters;
  gpm.ObjectiveCompletePanel = story.objectivesPanel;
  gpm.ZooCh1Data = story.firstChapterGate;
  gpm.MapHUDs = map.huds;
  gpm.TeleportPositions = map.teleports;
  gpm.MapButtons = map.buttons;
  gpm.MapParent = map.map;
  gpm.MapButton = map.openButton;
  gpm.TeleportPanel = map.teleportPanel;
  gpm.TeleportToText = map.teleportTo;
  gpm.Teleport = map.teleportButton;
  gpm.PathSetPanel = map.pathSetPanel;
  gpm.PathSetToText = map.pathSetTo;
  gpm.AreaLocks = map.areaLocks;
}

// Each crate plays its delivery.
void AssembleStoryScript(const EnclosureParts& enclosures, const StoryScriptParts& script) {
  // Deliveries and enclosures share one index, so there must be a delivery for each enclosure that
  // has an animals manager. An enclosure without one is passed over while the index still moves
  // on, which keeps the later pairs matched.
  for (std::size_t i = 0; i < enclosures.enclosures.size(); ++i)
    if (auto& animals = enclosures.enclosures[i]->AnimalsDataManager) animals->AdoptionTimeline = script.deliveries[i];
}

}  // namespace

// The riding forms walk like the keeper; cars hand the chase camera and the
// GET OUT button over to drive mode.
void AssembleRidesAndCars(const ZooParts& parts) {
  game::GameManager& gm = *parts.managers.game;
  gm.RidingAnimalsMeshes = parts.rides.forms;
  // Controllers and speeds are lists parallel to the forms: three forms get three references to
  // the keeper's locomotion and three equal speed sets, which differ from the defaults just in
  // their name.
  gm.RidingAnimalControllers.assign(parts.rides.forms.size(), parts.keeper.locomotion);
  game::SpeedParameters riding;
  riding.name = "Riding";
  gm.RidingAnimalsMoveSpeed.assign(parts.rides.forms.size(), riding);
  gm.Cars = parts.cars.cars;
  gm.Trigger = parts.cars.entryTrigger;
  parts.keeper.rig->RidingAnimalCams = parts.rides.formCams;
  parts.keeper.rig->StateCamsRidingAnimals = parts.rides.stateCams;
  // BuildCars returns early for a zoo without cars, leaving both of these empty. The tests then
  // keep the rig's CarCamera and the mission UI's CarControls as they were.
  if (parts.cars.chaseCamera) parts.keeper.rig->CarCamera = parts.cars.chaseCamera;
  if (parts.cars.carControls) parts.managers.missionUi->CarControls = {parts.cars.carControls};
}

void AssembleZoo(const ZooParts& parts) {
  const ZooManagers& managers = parts.managers;
  game::GameProgressManager& gpm = *managers.progress;
  AssembleEconomy(gpm, parts.zoo, parts.economy, managers.firstPlay);
  AssembleHud(gpm, parts.hud);
  // Must follow AssembleEconomy, since the loop inside runs over the events sized there.
  AssembleBoothUpgrades(gpm, parts.zoo, parts.economy, parts.hud);
  AssembleEnclosures(gpm, parts.zoo, parts.enclosures);
  AssembleStoryAndMap(gpm, parts.story, parts.map);
  gpm.RTA = parts.care.quests;
  AssembleStoryScript(parts.enclosures, parts.script);
  // Runs before AssembleRidesAndCars, so the riding and car fields are the last ones written to
  // GameManager here.
  FillGameManager(*managers.game, parts.keeper);
  // Without an input component the label keeps the running text that BuildPlayerHud gave it. With
  // one, a change of mode rewrites the label through the handler's own copy of the reference.
  if (parts.keeper.input)
    parts.keeper.input->OnRunModeChanged.AddListener([label = parts.hud.runMode](bool running) {
      engine::SetText(label, RunModeText(running));
    });
  AssembleRidesAndCars(parts);
  managers.loader->sceneName = {parts.zoo.scenes.environment};
  managers.loader->Loading = parts.hud.loading;
  managers.loader->GP_reset = parts.story.resetter;
  // The facade and the mission UI get the same canvas and HUD group, so a change made through
  // either one acts on the same widgets.
  managers.facade->TimelineCanvas = parts.hud.timelineCanvas;
  managers.facade->HUDGroup = parts.hud.hudGroup;
  managers.missionUi->HUDGroup = parts.hud.hudGroup;
  managers.missionUi->TimelineCanvas = parts.hud.timelineCanvas;
}

}  // namespace content::zoo
