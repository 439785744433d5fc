// GameProgressManager: the manager of one zoo visit. It starts the zoo in a
// fixed order, keeps the two currencies, runs the ticket booths and their
// income, takes payments for unlockable items and area levels, and shows the
// chapter-complete reward. Economy: game_progress_economy.cpp; map and scene
// operations: game_progress_map.cpp; chapters: game_progress_chapters.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "game/core/instance.h"
#include "game/core/wallet.h"
#include "game/core/checkpoint_data.h"
#include "game/core/zoo_type.h"

namespace engine {
class Text;
class Image;
class Button;
}  // namespace engine

namespace game {

class AnimalEnlosureObjects;
class LockedZonesHandler;
class Chapter;
class RandomTaskAssigner;

class GameProgressManager : public engine::Component, public LookupInstance<GameProgressManager> {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using Object = Ref<engine::GameObject>;

  game::ZooType ZooType = game::ZooType::Simple;
  std::vector<Object> TicketBooths;        // 4: booth model per level
  std::vector<Object> TicketBoothWorkers;  // 7
  Object EnclosurPopulationParent;
  std::vector<int> TicketBoothPrices;  // 4
  std::vector<engine::SceneEvent<>> TicketBoothUpgradeEvents;  // 3
  Object TicketBoothUnlockTrigger;
  std::vector<Ref<game::AnimalEnlosureObjects>> AnimalEnlosureObjects;
  Object RidesMain;
  bool RidesAvailable = false;
  bool UseChapterCheckForRides = false;
  std::vector<Ref<LockedZonesHandler>> AreaLocks;
  std::vector<Ref<Chapter>> Chapters;
  int IncomingDuzivariMultiplier = 1;
  int InitialIncome = 0;
  float IncomeTime = 5;
  bool TicketBoothSet = false;
  Object PlayerSpawnPoint;
  engine::SceneEvent<> OnFirstPlay;
  float FirstPlayDelay = 0;
  engine::SceneEvent<> EveryStartEvent;
  float EveryStartDelay = 0;
  Object Player;
  bool DeactivateGuide = false;
  Object Guide;
  std::vector<Object> OtherEnclosures;
  std::vector<Object> GuideEvents;
  Ref<RandomTaskAssigner> RTA;
  bool ActivateNewZooUnlockPanel = false;
  engine::SceneEvent<> UnlockEvents;
  int currentCleaningIndex = 0;
  std::string SceneName;
  std::string UnlockedLevelsCount;
  std::string TicketBoothPref;
  std::string NewZooPref;
  std::string NextGameplayScene;
  std::string MapTutPref;
  bool UseMapTutorial = false;
  bool PlayAd = false;
  std::shared_ptr<CheckpointScriptableData> ZooCh1Data;
  bool DisableChapterScriptable = false;
  Ref<engine::Text> DuzivariText, VezozurText;
  Object RewardPanel;
  Object AdoptionCompletePanel;
  Object NotEnoughCashPanel;
  // What the low-economy panel says is missing: its title and the amount.
  Ref<engine::Text> NotEnoughCashTitle, NotEnoughCashAmount;
  Ref<engine::Button> DuzivariAdButton, VezozurAdButton;
  Object AnimalAdoptionPanel;
  std::vector<Object> RewardIcons;  // 2: gem icon, cash icon
  Ref<engine::Text> RewardedAmountText;
  Ref<engine::Text> Cost_Text;
  Object BuyEnclosurePanel;
  Object ChapterCompletePanel;
  Ref<engine::Text> ChapterCompleteText;
  Ref<engine::Button> ChapterCompleteRewardButton;
  Ref<engine::Text> ChapterCompleteCoinText, ChapterCompleteGemText;
  Ref<engine::Button> ChapterCompleteRewardX2Button;
  Ref<engine::Text> ChapterCompleteCoinX2TText, ChapterCompleteGemX2TText;
  Ref<engine::Image> AnimalImage;
  Object NewZooUnlockPanel;
  Ref<engine::Text> TicketBoothCost;
  bool DeactivateMap = false;
  Object UnlockItemPanel;
  // Map (travel and teleport).
  std::vector<Ref<engine::Button>> MapButtons;
  std::vector<Object> MapHUDs;
  std::vector<Object> TeleportPositions;
  Object TicketBoothPanel;
  Object MapParent;
  Object MapButton;
  Object PathSetPanel;
  Ref<engine::Text> PathSetToText;
  Object TeleportPanel;
  Ref<engine::Text> TeleportToText;
  Object Teleport;
  Object mapSwitchGate1;
  bool useGate1 = false;
  Object mapSwitchGate2;
  bool useGate2 = false;
  Object MapTutPanel;
  Object ObjectiveCompletePanel;
  Object WalkingPeople;
  Object TicketBootStation;
  Object DirectionsButton;
  bool UseDirectionsButton = false;
  int GameplayedFirstTime = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // Economy and start.
  void Initialize();
  void UpdateCurrency();
  void AddCash(int amount);
  void AddGems(int amount);
  void RewardDuzivari(int amount);
  void RewardVezozur(int amount);
  void UpdateDuzivari(int amount);
  void ActivateLoweconomyPanel(int type);
  // The panel names the currency of `type` and how much of it is missing (none: 0).
  void SetLoweconomyShortfall(int type, int missing);
  void UpgradeTicketingBooth();
  void ShowCost();
  void SetCost(int val);
  void UnlockItem(int amount);
  void LevelCompleted(int LevelNumber);
  void UnlockWalls(int LevelNum);
  void ActivateChapterCompletePanel(int reward);
  void DoubleReward(int reward);
  void ResetStats();
  void Ads();
  void AdsRewarded();
  int CachedDuzivari() const { return Duzivari.Value(); }
  int CurrentChapter() const { return currentChapter; }

  // Map, travel and scene operations.
  void ActivateMapButton(int index);
  void ActivateHUD(int Index);
  void SetTeleportTarget(engine::Transform* target);
  void TeleportPlayer();
  void PathActive(bool state);
  void SetPathManagerTaregt(engine::GameObject* Target);
  void CheckMapTutorialComplete();
  void SetMapTutPref();
  void CheckRidesAvailable();
  void SpawnAdoptedAnimals();
  void DeactivateAllEnclosures();
  void DeactivateAllEnclosures(int index);
  void ActivateAllEnclosures();
  void ResetPlayer();
  void setCurrentcleaningIndex(int index);
  void StartCleaning();
  void LoadNextZoo();
  void LoadScene(const std::string& name);
  void CheckHoverboardTutorial();
  void ActivateHoverboard(bool state);
  void DeactiveHoverbutton(bool state);
  bool GetIsAnimalState() const { return Is_Animal; }
  void SetIsAnimalState(bool state) { Is_Animal = state; }

  // Chapters.
  void LoadChapter();
  void ChapterSet();
  int GetCurrentChapterNumber();
  void checkActivateQuests();

  // Reports map lists too short for the chapters (and, in the ordinary zoo,
  // for the first chapter's own entry 9); true when sound.
  bool ValidateSceneData(engine::Scene& scene) const override;

 private:
  engine::Routine IncomeRoutine(float wait);
  engine::Routine DelayedEvent(float delay, engine::SceneEvent<>* event, bool onlyFirstPlay);
  void ActivateWorkersForLevel(int upgradeFrom);
  // Calls into the camera rig, random tasks, adoption and ads (game_progress_hooks.cpp).
  void CameraResetBehindPlayer();
  void InitializeRandomTasks();
  void ShowChapterAnimalPicture();

  CachedBalance Duzivari{Currency::Duzivari};
  CachedBalance Vezozur{Currency::Vezozur};
  int AddOnIncome = 0;
  int currentChapter = 0;
  int _cost = 0;
  bool AllChaptersComplete = false;
  bool Is_Animal = false;

  // --- Chapters and map helpers (game_progress_chapters.cpp, game_progress_map.cpp).
  void FindCurrentChapter();
  engine::Routine FindCurrentChapterLater();
  void ShowAllChaptersComplete();
  void TeleportToTarget();
  void RestartPathSetAnimation();
};

// The low-funds reaction of a zoo purchase: the zoo's low-economy panel of
// `type` (0 gems, 1 cash), when a zoo is loaded.
LowFunds LoweconomyPanel(int type);
// The same, saying how much of `price` the balance lacks when it opens.
LowFunds LoweconomyPanel(int type, int price);

}  // namespace game
