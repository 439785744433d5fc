// GameController: the level flow of the puzzle scene. Which level is played
// (the settings "CurrentLevelID" / "ActualLevelID"), how it starts, is won,
// skipped or replayed, which comes next, and the skins in use. Static access,
// as the rest of the scene calls it from everywhere.
#pragma once

#include "engine/core/component.h"
#include "game/puzzle/puzzle_level_layer.h"
#include "game/puzzle/skin_store.h"

namespace game::puzzle {

class GameController : public engine::Component {
 public:
  engine::Ref<PuzzleLevelLayer> levelDatabase;

  static GameController* Instance() { return instance_.Get(); }
  static const GameConfigurations& Configurations();
  static PuzzleLevelLayer* LevelDatabase();

  static inline const SkinProduct* characterSkinProduct = nullptr;
  static inline const SkinProduct* environmentSkinProduct = nullptr;
  static inline bool StartStage = false;
  static inline bool WinStage = false;

  static int CurrentLevelId();
  static void SetCurrentLevelId(int id);
  static int ActualLevelId();
  static void SetActualLevelId(int id);
  static int CarsSkinId();
  static int EnvironmentSkinId();
  static int CoinsCount();

  static void StartGame();
  static void NextLevel(bool withTransition);
  static void StartLevel(int levelId, bool withLogo);
  static void StartLevelWithTransition(int levelId);
  static void FinishLevel();
  static void SkipLevel();
  static void ReplayLevel();
  static void CalculateNextLevel(bool withTransition);
  static void CheckAdsInterstitial();
  // Developer navigation: only in development builds, never while the win screen shows.
  static void PrevLevelDev();
  static void FirstLevelDev();
  static bool DeveloperNavigation();

  static void CollectCoins(int amount);
  static bool SpendCoins(int amount);
  static void SetCarSkin(const SkinProduct& product);
  static void SetEnvironmentSkin(const SkinProduct& product);
  void OnProductSelected(const SkinProduct& product);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static PuzzleLevelLayer* Layer();
  static inline engine::Ref<GameController> instance_;
};

}  // namespace game::puzzle
