// The zoo start, currencies, ticket booths and their income, payments and the
// chapter-complete reward of GameProgressManager.
#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"
#include "game/core/wallet.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/enclosures/locked_zones_handler.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/offers_data_manager.h"

namespace game {

namespace {

// An index outside the list gives 0 instead of failing, so labels and income still work when a
// booth level has no price.
int PriceAt(const std::vector<int>& prices, int index) {
  const int* price = engine::ElementAt(prices, index);
  return price ? *price : 0;
}

}  // namespace

// The subscription keeps the currency labels current: any wallet change that raises Changed ends
// in UpdateCurrency.
void GameProgressManager::Awake() {
  ClaimInstance(this);
  Wallet::Changed().AddListener(this, &GameProgressManager::UpdateCurrency);
}

// A price of 0 leaves no shortfall to name, so the panel opens with its title and an empty amount
// line.
LowFunds LoweconomyPanel(int type) { return LoweconomyPanel(type, 0); }

// Builds a callback for a payment that fails. The balance is read when the callback runs, not when
// it is made: a price of 5000 against a balance of 3200 shows 1800 missing. Type 0 reads Vezozur
// and any other type reads Duzivari.
LowFunds LoweconomyPanel(int type, int price) {
  return [type, price] {
    GameProgressManager* zoo = GameProgressManager::Instance();
    if (!zoo) return;
    const int balance = Wallet::Balance(type == 0 ? Currency::Vezozur : Currency::Duzivari);
    zoo->SetLoweconomyShortfall(type, price > balance ? price - balance : 0);
    zoo->ActivateLoweconomyPanel(type);
  };
}

// A missing amount of zero or less clears the line, so no figure from an earlier refusal stays on
// screen.
void GameProgressManager::SetLoweconomyShortfall(int type, int missing) {
  const std::string currency = type == 0 ? "GEMS" : "CASH";
  SetText(NotEnoughCashTitle, "NOT ENOUGH " + currency);
  SetText(NotEnoughCashAmount, missing > 0 ? "YOU NEED " + std::to_string(missing) + " MORE " + currency : "");
}

void GameProgressManager::OnEnable() {
  if (OffersDataManager* offers = OffersDataManager::Instance()) offers->FindManagers();
}

void GameProgressManager::Initialize() {
  // Holds back Ads and AdsRewarded while the zoo is being set up; it is switched on again near the
  // end.
  PlayAd = false;
  Store().SetString(keys::kCurrentZoo, ZooTypeName(ZooType));
  Store().SetInt(keys::kMainMenuTutorialComplete1, 1);
  // Both cached balances are loaded before anything below displays or logs them.
  Duzivari.Refresh();
  Vezozur.Refresh();
  AddOnIncome = Store().GetInt(keys::kAddOnIncome);
  GameplayedFirstTime = Store().GetInt(keys::kFirstPlay);
  // The booth level is the number of upgrades bought. It picks the booth to show, its next price,
  // the workers and the income.
  int level = Store().GetInt(TicketBoothPref);
  int openArea = Store().GetInt(UnlockedLevelsCount);

  SetText(TicketBoothCost, std::to_string(PriceAt(TicketBoothPrices, level)));
  // All booths are hidden before the one for this level is shown, so two never stand together.
  for (auto& booth : TicketBooths) SetActive(booth, false);
  if (const auto* booth = engine::ElementAt(TicketBooths, level)) SetActive(*booth, true);
  if (level > 2) SetActive(TicketBootStation, false);
  SetActive(WalkingPeople, level > 0);
  // The workers of level L are the ones its upgrade from L - 1 hired.
  if (level > 0) ActivateWorkersForLevel(level - 1);
  // Integer division after subtracting one: a price of 5000 gives 4 and 5001 gives 5. A missing
  // price gives -1 / 1000, which is 0, so income never starts negative.
  InitialIncome = (PriceAt(TicketBoothPrices, level) - 1) / 1000;

  for (auto& enclosure : AnimalEnlosureObjects)
    if (enclosure) enclosure->CheckStations();
  // From level 1 the booth earns: this flag lets Update start the income routine.
  if (level > 0) TicketBoothSet = true;
  if (TicketBoothSet) SetActive(EnclosurPopulationParent, true);
  UnlockWalls(openArea);

  StartRoutine(DelayedEvent(FirstPlayDelay, &OnFirstPlay, true));
  StartRoutine(DelayedEvent(EveryStartDelay, &EveryStartEvent, false));
  UpdateCurrency();
  // Runs before ChapterSet so that currentChapter is already known when the objectives are
  // reloaded.
  LoadChapter();
  SpawnAdoptedAnimals();
  checkActivateQuests();
  ChapterSet();
  if (DeactivateMap) {
    SetActive(MapParent, false);
    SetActive(MapButton, false);
  }
  if (DeactivateGuide) SetActive(Guide, false);

  PlayAd = true;
  engine::Time::SetTimeScale(1);
  CameraResetBehindPlayer();

  // With chapter data disabled the directions button is always on. Otherwise it needs chapter 1
  // finished and UseDirectionsButton set, and gate 1 follows the same result if it is used.
  if (DisableChapterScriptable) {
    SetActive(DirectionsButton, true);
  } else if (ZooCh1Data && ZooCh1Data->IsComplete() && UseDirectionsButton) {
    SetActive(DirectionsButton, true);
    if (useGate1) SetActive(mapSwitchGate1, true);
  } else {
    SetActive(DirectionsButton, false);
    if (useGate1) SetActive(mapSwitchGate1, false);
  }
  if (UseMapTutorial) CheckMapTutorialComplete();
  if (RidesAvailable) CheckRidesAvailable();
  if (useGate2) SetActive(mapSwitchGate2, Store().GetInt(keys::kElephantRide) == 1);
  engine::Log::Info("zoo '" + std::string(ZooTypeName(ZooType)) + "' started: booth level " +
                    std::to_string(level) + ", " + std::to_string(Duzivari.Value()) + " Duzivari, " +
                    std::to_string(Vezozur.Value()) + " Vezozur");
}

engine::Routine GameProgressManager::DelayedEvent(float delay, engine::SceneEvent<>* event,
                                                  bool onlyFirstPlay) {
  co_await engine::WaitForSeconds{delay};
  // The first-play test comes after the wait, so it uses the value of GameplayedFirstTime at that
  // moment; 0 means first play.
  if (!onlyFirstPlay || GameplayedFirstTime == 0) event->Invoke();
}

// Upgrading from level 0 hires worker 0, from 1 workers 1 and 2, from 2 workers 3 to 6. Other
// levels hire nobody, and workers missing from the scene list are skipped.
void GameProgressManager::ActivateWorkersForLevel(int upgradeFrom) {
  static const std::vector<int> kWorkers[] = {{0}, {1, 2}, {3, 4, 5, 6}};
  if (upgradeFrom < 0 || upgradeFrom > 2) return;
  for (int worker : kWorkers[upgradeFrom])
    if (const auto* hired = engine::ElementAt(TicketBoothWorkers, worker)) SetActive(*hired, true);
}

void GameProgressManager::Update() {
  // The flag doubles as a latch. IncomeRoutine clears it before waiting and sets it again
  // afterwards, so Update starts one payment per interval and not one per frame.
  if (TicketBoothSet) StartRoutine(IncomeRoutine(IncomeTime));
}

// Paid from the cached balance, as the booths always have been.
engine::Routine GameProgressManager::IncomeRoutine(float wait) {
  TicketBoothSet = false;
  co_await engine::WaitForSeconds{wait};
  TicketBoothSet = true;
  // The multiplier and the add-on are summed before multiplying: an income of 4 with multiplier 2
  // and add-on 1 pays 12.
  int payment = InitialIncome * (IncomingDuzivariMultiplier + AddOnIncome);
  Duzivari.Add(payment);
  Duzivari.Commit();
  engine::Log::Info("booth income: +" + std::to_string(payment) + " Duzivari, balance " +
                    std::to_string(Duzivari.Value()));
}

// Rereads the balances before writing the labels, so payments made through Wallet show up too.
void GameProgressManager::UpdateCurrency() {
  Duzivari.Refresh();
  Vezozur.Refresh();
  SetText(DuzivariText, std::to_string(Duzivari.Value()));
  SetText(VezozurText, std::to_string(Vezozur.Value()));
}

// The wallet's Changed event refreshes the labels (UpdateCurrency).
void GameProgressManager::AddCash(int amount) { Wallet::Add(Currency::Duzivari, amount); }

void GameProgressManager::AddGems(int amount) { Wallet::Add(Currency::Vezozur, amount); }

// Icon 1 stands for cash and icon 0 for gems. All icons are hidden first so that one from an
// earlier reward does not remain.
void GameProgressManager::RewardDuzivari(int amount) {
  for (auto& icon : RewardIcons) SetActive(icon, false);
  AddCash(amount);
  if (RewardIcons.size() > 1) SetActive(RewardIcons[1], true);
  SetActive(RewardPanel, true);
  SetText(RewardedAmountText, std::to_string(amount));
  UpdateCurrency();
}

void GameProgressManager::RewardVezozur(int amount) {
  for (auto& icon : RewardIcons) SetActive(icon, false);
  if (!RewardIcons.empty()) SetActive(RewardIcons[0], true);
  AddGems(amount);
  SetText(RewardedAmountText, std::to_string(amount));
  SetActive(RewardPanel, true);
  UpdateCurrency();
}

void GameProgressManager::UpdateDuzivari(int amount) { Duzivari.Add(amount); }

// Type 0 offers the Vezozur ad and type 1 the Duzivari ad. Any other type leaves the buttons as
// they were but still opens the panel.
void GameProgressManager::ActivateLoweconomyPanel(int type) {
  auto show = [](const engine::Ref<engine::Button>& button, bool active) {
    if (button) button->gameObject().SetActive(active);
  };
  if (type == 0) {
    show(DuzivariAdButton, false);
    show(VezozurAdButton, true);
  } else if (type == 1) {
    show(VezozurAdButton, false);
    show(DuzivariAdButton, true);
  }
  SetActive(NotEnoughCashPanel, true);
}

void GameProgressManager::UpgradeTicketingBooth() {
  SetActive(EnclosurPopulationParent, true);
  int level = Store().GetInt(TicketBoothPref);
  // Levels 0 to 2 can be upgraded. At 3 the booth is at its top, so the station is hidden and
  // nothing is charged.
  if (level < 3) {
    int price = PriceAt(TicketBoothPrices, level);
    // The callback handles a shortage: it swaps the booth panel for the low-funds panel with the
    // exact difference. Payment is a separate step below, taken only if the balance covers the
    // price.
    const bool affordable = Wallet::Covers(Currency::Duzivari, price, [this, price] {
      SetActive(TicketBoothPanel, false);
      SetLoweconomyShortfall(1, price - Wallet::Balance(Currency::Duzivari));
      ActivateLoweconomyPanel(1);
      SetText(TicketBoothCost, std::to_string(price));
    });
    if (affordable) {
      Wallet::Pay(Currency::Duzivari, price);
      SetActive(TicketBoothPanel, false);
      // The event list may be shorter than the levels; an upgrade without an event still goes
      // through.
      if (level < static_cast<int>(TicketBoothUpgradeEvents.size()))
        TicketBoothUpgradeEvents[level].Invoke();
      ActivateWorkersForLevel(level);
      // Whole thousands of the price become the wait between payments in seconds: 7500 gives 7.
      IncomeTime = static_cast<float>(price / 1000);
      Store().SetInt(TicketBoothPref, level + 1);
      engine::Log::Info("ticket booth upgraded to level " + std::to_string(level + 1) + " for " +
                        std::to_string(price) + " Duzivari");
      TicketBoothSet = true;
      // Shows what the next upgrade costs, or 0 when the price list ends here.
      SetText(TicketBoothCost, std::to_string(PriceAt(TicketBoothPrices, level + 1)));
    }
  } else {
    SetActive(TicketBootStation, false);
    SetText(TicketBoothCost, std::to_string(PriceAt(TicketBoothPrices, 3)));
  }
  SetActive(WalkingPeople, true);
}

void GameProgressManager::ShowCost() {
  SetText(TicketBoothCost, std::to_string(PriceAt(TicketBoothPrices, Store().GetInt(TicketBoothPref))));
}

// For display and record only. UnlockItem charges the amount passed to it, so the two must be
// given the same value.
void GameProgressManager::SetCost(int val) {
  _cost = val;
  SetText(Cost_Text, "COST : " + std::to_string(val));
}

// A refused payment opens the low-funds panel and leaves the unlock panel open. On success the
// listener bound by AssignUnlockPanelEvents runs before the panel closes.
void GameProgressManager::UnlockItem(int amount) {
  if (!Wallet::TryPay(Currency::Duzivari, amount, LoweconomyPanel(1, amount))) return;
  UnlockEvents.Invoke();
  SetActive(UnlockItemPanel, false);
}

void GameProgressManager::LevelCompleted(int LevelNumber) {
  // The stored level only rises: with 3 stored, completing level 2 again changes nothing.
  if (Store().GetInt(UnlockedLevelsCount) >= LevelNumber) return;
  Store().SetInt(UnlockedLevelsCount, LevelNumber);
  UnlockWalls(LevelNumber);
}

// The bound is inclusive, so level 0 already opens area 0 and level 2 opens areas 0 to 2. Null
// entries and levels beyond the list are skipped.
void GameProgressManager::UnlockWalls(int LevelNum) {
  for (int i = 0; i <= LevelNum && i < static_cast<int>(AreaLocks.size()); ++i)
    if (AreaLocks[i]) AreaLocks[i]->UnlockWalls();
}

// Opens the panel and prepares the claim. Cash and gems are paid when the claim button is clicked,
// not here.
void GameProgressManager::ActivateChapterCompletePanel(int reward) {
  Store().SetInt(keys::kMainMenuTutorialComplete, 1);
  InitializeRandomTasks();
  SetActive(ChapterCompletePanel, true);
  if (ChapterCompleteRewardX2Button) ChapterCompleteRewardX2Button->gameObject().SetActive(true);
  // currentChapter counts from zero, so one is added for the player.
  SetText(ChapterCompleteText, "CHAPTER : " + std::to_string(currentChapter + 1) + " COMPLETE");
  ShowChapterAnimalPicture();
  SetText(ChapterCompleteCoinText, std::to_string(reward));
  SetText(ChapterCompleteGemText, std::to_string(reward / 1000));
  if (ChapterCompleteRewardButton) {
    // Clears the previous chapter's claim; otherwise one click would pay both rewards.
    ChapterCompleteRewardButton->onClick.RemoveAllListeners();
    ChapterCompleteRewardButton->onClick.AddListener([this, reward] {
      AddCash(reward);
      AddGems(reward / 1000);
      SetActive(ChapterCompletePanel, false);
    });
  }
  if (ChapterCompleteRewardX2Button) {
    ChapterCompleteRewardX2Button->onClick.AddListener([this, reward] {
      DoubleReward(reward);
      if (ChapterCompleteRewardX2Button) ChapterCompleteRewardX2Button->gameObject().SetActive(false);
    });
  }
  // The preference is written as the panel opens, so the new zoo is announced only once.
  if (ActivateNewZooUnlockPanel && Store().GetInt(NewZooPref) != 1) {
    Store().SetInt(NewZooPref, 1);
    SetActive(NewZooUnlockPanel, true);
  }
}

// Pays nothing itself: it replaces the single claim with a doubled one, so the player gets one or
// the other.
void GameProgressManager::DoubleReward(int reward) {
  AdsRewarded();
  // Gems are worked out from the doubled cash, not doubled themselves. A reward of 2500 gives 2
  // gems, but doubled to 5000 it gives 5.
  int doubled = 2 * reward;
  SetText(ChapterCompleteCoinText, std::to_string(doubled));
  SetText(ChapterCompleteGemText, std::to_string(doubled / 1000));
  if (!ChapterCompleteRewardButton) return;
  ChapterCompleteRewardButton->onClick.RemoveAllListeners();
  ChapterCompleteRewardButton->onClick.AddListener([this, doubled] {
    AddCash(doubled);
    AddGems(doubled / 1000);
    SetActive(ChapterCompletePanel, false);
  });
}

void GameProgressManager::ResetStats() {
  for (auto& enclosure : AnimalEnlosureObjects)
    if (enclosure) enclosure->ResetStats();
}

}  // namespace game
