/*
 * Steps the scene through three phases held in static flags: the start screen (StartStage), play,
 * and won (WinStage). Start picks a layout that exists and shows it with StartLevel, StartGame
 * loads the pieces, FinishLevel raises WinStage, and NextLevel advances the two stored level
 * numbers before showing the next layout. The methods that need the level layer fetch it through
 * Layer() and do without it when it is null. Skin changes arrive as store events between OnEnable
 * and OnDisable.
 */
#include "game/puzzle/game_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"
#include "game/puzzle/animal_escape_ads_controller.h"
#include "game/puzzle/camera_controller.h"
#include "game/puzzle/puzzle_coins.h"
#include "game/puzzle/puzzle_feedback.h"
#include "game/puzzle/tutorial_controller.h"
#include "game/puzzle/ui_controller.h"

namespace game::puzzle {

// A registered controller answers with its own levelDatabase, even when that reference is null;
// the layer's own Instance() is asked when no controller is registered.
PuzzleLevelLayer* GameController::Layer() {
  return instance_ ? instance_->levelDatabase.Get() : PuzzleLevelLayer::Instance();
}
PuzzleLevelLayer* GameController::LevelDatabase() { return Layer(); }

const GameConfigurations& GameController::Configurations() {
  // Static, so the returned reference stays valid when there is no layer. With a layer, the
  // reference points into it and must not be kept longer than the layer lives.
  static const GameConfigurations defaults;
  PuzzleLevelLayer* layer = Layer();
  return layer ? layer->configurations : defaults;
}

// This number counts the player's progress and keeps growing past the end of the list; the actual
// id below is the index of the layout being played.
int GameController::CurrentLevelId() { return Store().GetInt(keys::kCurrentLevelID); }
void GameController::SetCurrentLevelId(int id) { Store().SetInt(keys::kCurrentLevelID, id); }
int GameController::ActualLevelId() { return Store().GetInt(keys::kActualLevelID); }
void GameController::SetActualLevelId(int id) { Store().SetInt(keys::kActualLevelID, id); }
int GameController::CarsSkinId() { return Store().GetInt(keys::kCarSkinID); }
int GameController::EnvironmentSkinId() { return Store().GetInt(keys::kEnvironmentSkinID, 10); }
int GameController::CoinsCount() { return CoinsBalance(); }

void GameController::CollectCoins(int amount) { puzzle::CollectCoins(amount); }
bool GameController::SpendCoins(int amount) { return TrySpendCoins(amount); }

void GameController::Awake() {
  // The first controller to wake keeps the slot; a later one does not replace it.
  if (!instance_) instance_ = this;
}

void GameController::OnDestroy() {
  // A second controller being destroyed must not clear the registered one.
  if (instance_.Get() == this) instance_ = nullptr;
}

void GameController::Start() {
  PuzzleLevelLayer* layer = Layer();
  if (layer && layer->store) {
    // Slots 0 and 1 match the product types OnProductSelected handles. The addresses of these
    // products are kept, so they must stay in place while the skins are in use.
    const SkinProduct& c = layer->store->Selected(0);
    const SkinProduct& e = layer->store->Selected(1);
    characterSkinProduct = c.kind == ProductKind::Skin ? &c : nullptr;
    environmentSkinProduct = e.kind == ProductKind::Skin ? &e : nullptr;
  }
  if (!layer) return;
  layer->Initialise();
  if (layer->LevelsCount() == 0) {
    engine::Log::Error("AnimalEscape: no puzzle level could be read; nothing to play");
    UIController::SetLevel(-1);
    return;
  }
  // A stored level beyond the list (levels removed since) plays a layout that exists.
  int actual = ActualLevelId();
  if (actual < 0 || actual >= layer->LevelsCount()) {
    // The player's own number is preferred while it names a layout. With 20 levels, a stored
    // actual id of 25 and a current id of 7 play layout 7; if both are 25, the layout is random.
    actual = CurrentLevelId() >= 0 && CurrentLevelId() < layer->LevelsCount()
                 ? CurrentLevelId()
                 : engine::Random::Range(0, layer->LevelsCount());
    SetActualLevelId(actual);
  }
  // Must come before StartLevel, which hands this number to the UI.
  if (CurrentLevelId() < 0) SetCurrentLevelId(0);
  // The logo is asked for explicitly because StartStage is not raised until the next line.
  StartLevel(actual, true);
  StartStage = true;
  WinStage = false;
}

void GameController::OnEnable() {
  engine::Log::Info("Check interstitial ads ====================");
  CheckAdsInterstitial();
  // The listener is keyed by this object, and OnDisable removes it by the same key.
  if (PuzzleLevelLayer* layer = Layer(); layer && layer->store)
    layer->store->productSelected.AddListener(
        this, [this](const SkinProduct& p) { OnProductSelected(p); });
  Store().SetInt(keys::kAnimalEscapeModeTutComplete, 1);
}

void GameController::OnDisable() {
  if (PuzzleLevelLayer* layer = Layer(); layer && layer->store)
    layer->store->productSelected.RemoveListener(this);
}

void GameController::CheckAdsInterstitial() {
  engine::Log::Info("Showing ads after level complete");
  AnimalEscapeAdsController::Ads();
}

void GameController::StartLevel(int levelId, bool withLogo) {
  PuzzleLevelLayer* layer = Layer();
  UIController::UpdateCoinsTextMain();
  // An id without a level leaves the shown level as it is; the coin text has been refreshed by
  // then.
  if (!layer || !layer->GetLevel(levelId)) return;
  layer->ShowLevel(levelId, withLogo ? ShowMode::WithLogo : ShowMode::Plain);
  CameraController::Init(*layer->GetLevel(levelId));
  // The UI gets the progress number, not the layout index, so a random replayed layout still
  // counts upwards for the player.
  UIController::SetLevel(CurrentLevelId());
}

void GameController::StartGame() {
  PuzzleLevelLayer* layer = Layer();
  if (!layer || !layer->Current()) return;
  engine::Log::Info("Game started =============");
  UIController::ActivateMainUI(true);
  UIController::UpdateCoinsTextMain();
  // From here on SkipLevel is accepted and a new skin respawns what stands on the board.
  StartStage = false;
  layer->LoadPieces();
  // A tutorial keeps the skip button away until its last step.
  if (!TutorialController::Active()) UIController::SetSkipButtonVisibility(true);
  CameraController::ChangeAngleToGamePosition(*layer->Current());
}

void GameController::FinishLevel() {
  UIController::ActivateMainUI(false);
  // Blocks SkipLevel and the developer navigation until StartLevelWithTransition lowers it.
  WinStage = true;
  PuzzleFeedback::Vibrate(Haptic::LevelFinish);
}

void GameController::NextLevel(bool withTransition) {
  engine::Log::Info("Next Level loaded");
  UIController::UpdateCoinsTextMain();
  CheckAdsInterstitial();
  CalculateNextLevel(withTransition);
}

void GameController::CalculateNextLevel(bool withTransition) {
  PuzzleLevelLayer* layer = Layer();
  if (!layer || layer->LevelsCount() == 0) return;
  SetCurrentLevelId(CurrentLevelId() + 1);
  // With 20 levels, going from 18 to 19 sets both ids to 19. The next step makes the current id
  // 20, which has no layout, so the actual id is drawn at random.
  if (CurrentLevelId() < layer->LevelsCount())
    SetActualLevelId(CurrentLevelId());
  else
    SetActualLevelId(engine::Random::Range(0, layer->LevelsCount()));
  layer->ClearReplayPermission();
  UIController::ActivateMainUI(true);
  UIController::UpdateCoinsTextMain();
  if (withTransition)
    StartLevelWithTransition(ActualLevelId());
  else
    StartLevel(ActualLevelId(), StartStage);
}

void GameController::StartLevelWithTransition(int levelId) {
  PuzzleLevelLayer* layer = Layer();
  UIController::UpdateCoinsTextMain();
  if (!layer || !layer->GetLevel(levelId)) return;
  layer->ShowLevel(levelId, ShowMode::WithTransition);
  UIController::SetLevel(CurrentLevelId());
  WinStage = false;
}

void GameController::SkipLevel() {
  PuzzleLevelLayer* layer = Layer();
  // Refusing on the win screen keeps one level from being finished twice; on the start screen the
  // pieces are not loaded yet.
  if (!layer || WinStage || StartStage) return;
  // The routine runs on the layer, so the finish below does not wait for it.
  layer->StartRoutine(layer->HideBouncingPieces());
  layer->FinishLevel();
  FinishLevel();
}

void GameController::ReplayLevel() {
  if (PuzzleLevelLayer* layer = Layer(); layer && !layer->IsReplaying()) layer->Replay();
}

bool GameController::DeveloperNavigation() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void GameController::PrevLevelDev() {
  PuzzleLevelLayer* layer = Layer();
  if (!DeveloperNavigation() || WinStage || !layer) return;
  // The board is emptied before another layout is shown on it.
  layer->ReturnAllToPools();
  layer->DisableAllPieces();
  if (ActualLevelId() > 0) {
    SetActualLevelId(ActualLevelId() - 1);
    // Going back joins the two ids again: current 27 with actual 5 becomes 4 for both. At layout 0
    // nothing changes and the same level restarts.
    SetCurrentLevelId(ActualLevelId());
  }
  StartLevel(ActualLevelId(), StartStage);
}

void GameController::FirstLevelDev() {
  PuzzleLevelLayer* layer = Layer();
  if (!DeveloperNavigation() || WinStage || !layer) return;
  layer->ReturnAllToPools();
  layer->DisableAllPieces();
  SetCurrentLevelId(0);
  SetActualLevelId(0);
  StartLevel(0, StartStage);
}

void GameController::OnProductSelected(const SkinProduct& product) {
  if (product.kind != ProductKind::Skin) return;
  if (product.type == 1)
    SetEnvironmentSkin(product);
  else if (product.type == 0)
    SetCarSkin(product);
}

void GameController::SetCarSkin(const SkinProduct& p) {
  // Keeps the address, so the product must outlive its use as the selected skin.
  characterSkinProduct = &p;
  Store().SetInt(keys::kCarSkinID, p.id);
  PuzzleLevelLayer* layer = Layer();
  if (!layer) return;
  // The pools are rebuilt before the respawn so that the new pieces can come from them. On the
  // start screen, or with no piece left, the rebuild alone is enough.
  layer->RebuildPiecePools();
  if (!StartStage && !layer->NoPieceLeft()) layer->RespawnPiecesInPlace();
}

void GameController::SetEnvironmentSkin(const SkinProduct& p) {
  environmentSkinProduct = &p;
  Store().SetInt(keys::kEnvironmentSkinID, p.id);
  PuzzleLevelLayer* layer = Layer();
  if (!layer) return;
  layer->RebuildObstaclePools();
  // Obstacles follow the same condition as pieces: they are swapped in place during play while at
  // least one piece remains.
  if (!StartStage && !layer->NoPieceLeft()) layer->RespawnObstaclesInPlace();
}

}  // namespace game::puzzle
