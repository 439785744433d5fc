// PuzzleLevelLayer: the level layer of the puzzle kit. It holds the level
// list, builds the board and the roads around it, spawns obstacles and animals
// from pools per kind and skin, answers the animals' questions about roads,
// counts the animals left, runs replays, and finishes a level into the win
// panel. GameController (game_controller.h) drives it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "game/puzzle/game_configurations.h"
#include "game/puzzle/movable_controller.h"
#include "game/puzzle/obstacle_controller.h"
#include "game/puzzle/puzzle_level.h"
#include "game/puzzle/skin_store.h"

namespace game::puzzle {

class PuzzleWinPanel;

enum class ShowMode { Plain, WithLogo, WithTransition };

class PuzzleLevelLayer : public engine::Component {
 public:
  // Scene-configured.
  std::vector<PuzzleLevel> levels;
  GameConfigurations configurations;
  engine::Ref<engine::Transform> boardRoot;  // board, roads and pieces live under it
  engine::Ref<PuzzleWinPanel> winPanel;
  engine::Ref<engine::GameObject> logo;      // shown with the logo
  engine::Ref<engine::GameObject> startPanel;  // "tap to play"
  engine::Ref<PuzzleSkinStore> store;
  engine::Ref<engine::Transform> tapArea;  // the floor that takes taps; kept under the board's centre

  static PuzzleLevelLayer* Instance() { return instance_.Get(); }

  int LevelsCount() const { return static_cast<int>(levels.size()); }
  const PuzzleLevel* GetLevel(int index) const;
  const PuzzleLevel* Current() const { return GetLevel(currentIndex_); }
  int CurrentIndex() const { return currentIndex_; }

  // Level life.
  void Initialise();
  void ShowLevel(int index, ShowMode mode);
  void LoadPieces();
  void FinishLevel();
  void Replay();
  bool IsReplaying() const { return replaying_; }
  void DestroyLevel();

  // Pools and spawner.
  void ReturnAllToPools();
  void DisableAllPieces();
  void RebuildPiecePools();
  void RebuildObstaclePools();
  bool NoPieceLeft() const;
  int PiecesLeft() const;
  void RespawnPiecesInPlace();
  void RespawnObstaclesInPlace();
  engine::Routine HideBouncingPieces();
  MovableController* Piece(int index) const;
  const std::vector<engine::Ref<MovableController>>& Pieces() const { return pieces_; }
  const std::vector<engine::Ref<ObstacleController>>& Obstacles() const { return obstacles_; }
  int IndexOf(const MovableController& piece) const;

  // Roads.
  engine::Vector3 FinishPoint(const engine::Transform& road) const;
  bool AnotherFinishingAnimalClose(const MovableController& me) const;
  void AnimalFinished(MovableController& piece);

  // Interactability for the tutorial.
  void MakeOnlyInteractable(int index);
  void MakeAllInteractable();

  // Swipe input: a latched piece was dragged past the threshold.
  void Swiped(MovableController& piece, engine::Vector2 delta);
  // A tap that hit no piece or prop.
  void Tapped();
  bool ReplayPermission() const { return replayPermission_; }
  void ClearReplayPermission() { replayPermission_ = false; }
  int SwipesThisLevel() const { return swipes_; }

  // The fewest swipes of a level, from the solver (cached).
  int BestSwipes(int index);

  engine::SceneEvent<> levelShown;

  void Awake() override;
  void OnDestroy() override;

  static constexpr float kSwipeThreshold = 50;  // pixels from the press point
  static constexpr float kRoadDistance = 2.5f;  // from the board's edge to the road's middle
  static constexpr float kFinishDistance = 40;  // how far along the road animals drive off

 private:
  void BuildBoard(const PuzzleLevel& level);
  void ClearBoard();
  engine::GameObject& TakeFromPool(const std::string& kind, bool animal);
  void ReturnToPool(engine::GameObject& go);
  void SpawnObstacles();
  void SpawnPieces();
  engine::Routine ReleaseFinished(engine::Ref<MovableController> piece);

  static inline engine::Ref<PuzzleLevelLayer> instance_;
  int currentIndex_ = -1;
  bool replaying_ = false;
  bool finished_ = false;
  bool replayPermission_ = false;
  int swipes_ = 0;
  std::vector<engine::Ref<MovableController>> pieces_;
  std::vector<engine::Ref<ObstacleController>> obstacles_;
  std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> pools_;
  std::vector<engine::Ref<engine::GameObject>> boardObjects_;
  std::vector<engine::Ref<engine::Transform>> roads_;
  std::vector<engine::Vector3> roadFinish_;
  engine::Ref<engine::Transform> piecesRoot_;
  std::map<int, int> best_;
};

}  // namespace game::puzzle
