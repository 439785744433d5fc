/*
 * Runs a level of the puzzle from its board to the win panel. ShowLevel clears what stood before,
 * builds tiles and roads, then places obstacles and animals taken from pools. Swiped counts the
 * moves that animals accept, and AnimalFinished parks an animal that has driven off; when none is
 * left, the level ends. The piece and obstacle lists keep the order of the level's records, so an
 * index means the same animal throughout. An object's active flag carries the shared state:
 * inactive means free in its pool and also gone from the board.
 */
#include "game/puzzle/puzzle_level_layer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/nav/nav_mesh_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "game/puzzle/camera_controller.h"
#include "game/puzzle/game_controller.h"
#include "game/puzzle/level_flow_timing.h"
#include "game/puzzle/level_solver.h"
#include "game/puzzle/puzzle_layers.h"
#include "game/puzzle/puzzle_models.h"
#include "game/puzzle/puzzle_win_panel.h"
#include "game/puzzle/tutorial_controller.h"
#include "game/puzzle/ui_controller.h"

namespace game::puzzle {

using engine::Vector3;

namespace {

// Type 0 is asked for animals and type 1 for the board and obstacles. Without a store the first
// product of that type serves; the final fallback needs a product list that is not empty.
const SkinProduct& SkinOf(const PuzzleSkinStore* store, int type) {
  if (store) return store->Selected(type);
  for (const SkinProduct& p : SkinProducts())
    if (p.type == type) return p;
  return SkinProducts().front();
}

// Gives keys such as "animal:cow#2". The rebuild methods pick their pools by the prefix, so the
// prefixes here and there must change together.
std::string PoolKey(bool animal, const std::string& kind, int skin) {
  return (animal ? "animal:" : "obstacle:") + kind + "#" + std::to_string(skin);
}

}  // namespace

void PuzzleLevelLayer::Awake() {
  // The first layer to wake keeps the slot; a second one does not replace it.
  if (!instance_) instance_ = this;
  // Objects on the finishing layer pass through animals, obstacles and each other, so one driving
  // off cannot be stopped by what still stands on the board.
  engine::Physics::IgnoreLayerCollision(kFinishingLayer, kAnimalLayer);
  engine::Physics::IgnoreLayerCollision(kFinishingLayer, kObstacleLayer);
  engine::Physics::IgnoreLayerCollision(kFinishingLayer, kFinishingLayer);
  // Nobody walks the board: every level's new solids would only rebake a mesh.
  engine::NavMeshSystem::Current().SetAutoBake(false);
}

void PuzzleLevelLayer::OnDestroy() {
  // A layer that did not get the slot must not clear it or turn baking back on while the
  // registered one still runs.
  if (instance_.Get() != this) return;
  instance_ = nullptr;
  engine::NavMeshSystem::Current().SetAutoBake(true);
}

const PuzzleLevel* PuzzleLevelLayer::GetLevel(int index) const {
  // An index out of range gives null, and so Current() is null while currentIndex_ is -1.
  return index >= 0 && index < LevelsCount() ? &levels[static_cast<std::size_t>(index)] : nullptr;
}

void PuzzleLevelLayer::Initialise() {
  if (!boardRoot) boardRoot = &transform();
  // Pooled objects live under their own root, beside the "Board" object and not below it, so
  // destroying a board leaves them alive for the next level. A repeated call keeps the existing
  // root.
  if (!piecesRoot_) piecesRoot_ = &gameObject().world().CreateGameObject("Pieces", boardRoot.Get()).transform();
  engine::Log::Info("puzzle: " + std::to_string(LevelsCount()) + " levels");
}

// ---- the board -----------------------------------------------------------

void PuzzleLevelLayer::ClearBoard() {
  // Parks the pieces and obstacles for reuse; only the board's own objects are destroyed below.
  ReturnAllToPools();
  for (const auto& go : boardObjects_)
    if (go) gameObject().world().Destroy(*go);
  boardObjects_.clear();
  roads_.clear();
  roadFinish_.clear();
}

void PuzzleLevelLayer::BuildBoard(const PuzzleLevel& level) {
  engine::World& world = gameObject().world();
  const SkinProduct& skin = SkinOf(store.Get(), 1);
  const float w = static_cast<float>(level.size.x), h = static_cast<float>(level.size.y);
  engine::GameObject& board = world.CreateGameObject("Board", boardRoot.Get());
  boardObjects_.push_back(&board);
  const engine::Color light = Tinted({0.55f, 0.78f, 0.4f, 1}, skin), dark = Tinted({0.47f, 0.7f, 0.34f, 1}, skin);
  // One cell is one unit, and rows run against z: on a board 5 high, row 0 has its centre at z 4.5
  // and row 4 at z 0.5. The tiles' tops lie at height 0.
  for (int y = 0; y < level.size.y; ++y)
    for (int x = 0; x < level.size.x; ++x)
      BuildShape(board.transform(), "Tile", static_cast<int>(engine::PrimitiveMesh::Box),
                 {x + 0.5f, -0.05f, h - y - 0.5f}, {0.98f, 0.1f, 0.98f}, (x + y) % 2 ? dark : light);
  // The road around the board, and the grass beyond it.
  const engine::Color asphalt{0.3f, 0.31f, 0.34f, 1}, line{0.95f, 0.9f, 0.6f, 1};
  const float r = kRoadDistance;
  struct Strip { Vector3 centre, size; };
  // Each strip is 2 wide and long enough to cover both corners. For a board 6 wide the top strip
  // is 6 + 5 + 2 = 13 long and runs from x -3.5 to 9.5, the outer edges of the side roads.
  const Strip strips[] = {{{w / 2, -0.08f, h + r}, {w + 2 * r + 2, 0.06f, 2}},
                          {{w / 2, -0.08f, -r}, {w + 2 * r + 2, 0.06f, 2}},
                          {{w + r, -0.08f, h / 2}, {2, 0.06f, h + 2 * r + 2}},
                          {{-r, -0.08f, h / 2}, {2, 0.06f, h + 2 * r + 2}}};
  for (const Strip& s : strips) {
    BuildShape(board.transform(), "Road", static_cast<int>(engine::PrimitiveMesh::Box), s.centre, s.size, asphalt);
    // The line rests on the asphalt, whose top is at -0.05. The longer side of the strip tells
    // which way the line runs, and it stops 1 short of each end.
    BuildShape(board.transform(), "RoadLine", static_cast<int>(engine::PrimitiveMesh::Box),
               s.centre + Vector3(0, 0.035f, 0),
               s.size.x > s.size.z ? Vector3(s.size.x - 2, 0.01f, 0.08f) : Vector3(0.08f, 0.01f, s.size.z - 2), line);
  }
  // Only x and z follow the board's size; the tap floor keeps the height it was given.
  if (tapArea) tapArea->SetPosition({w / 2, tapArea->Position().y, h / 2});
  BuildShape(board.transform(), "Grass", static_cast<int>(engine::PrimitiveMesh::Box), {w / 2, -0.2f, h / 2},
             {w + 400, 0.1f, h + 400}, Tinted({0.36f, 0.6f, 0.3f, 1}, skin));
  // The road triggers: just past each edge, as wide as the board and its corners.
  struct Trigger { const char* name; Vector3 centre, size, finish; };
  const float d = kFinishDistance;
  // Each finish point lies on the middle of its road, far past the corner where the next road
  // starts: top leads toward right, right toward bottom, bottom toward left, left toward top. With
  // a board 6 wide the top road ends at x 6 + 2.5 + 40 = 48.5. The boxes start 0.1 outside the
  // board, so a piece at rest inside does not touch them.
  const Trigger triggers[] = {
      {"RoadTop", {w / 2, 0.45f, h + 1.6f}, {w + 10, 0.9f, 3}, {w + r + d, 0, h + r}},
      {"RoadRight", {w + 1.6f, 0.45f, h / 2}, {3, 0.9f, h + 10}, {w + r, 0, -d}},
      {"RoadBottom", {w / 2, 0.45f, -1.6f}, {w + 10, 0.9f, 3}, {-d, 0, -r}},
      {"RoadLeft", {-1.6f, 0.45f, h / 2}, {3, 0.9f, h + 10}, {-r, 0, h + d}},
  };
  for (const Trigger& t : triggers) {
    engine::GameObject& road = world.CreateGameObject(t.name, &board.transform());
    road.SetTag(kRoadTag);
    // Taps and pointer rays pass through to the floor below.
    road.SetLayer(kIgnoreRaycastLayer);
    road.transform().SetLocalPosition(t.centre);
    auto* box = road.AddComponent<engine::BoxCollider>();
    box->SetSize(t.size);
    box->SetIsTrigger(true);
    // The two lists are parallel: FinishPoint finds a road's index in one and reads the other, so
    // they must grow and be cleared together.
    roads_.push_back(&road.transform());
    roadFinish_.push_back(t.finish);
  }
}

// ---- level life ----------------------------------------------------------

void PuzzleLevelLayer::ShowLevel(int index, ShowMode mode) {
  const PuzzleLevel* level = GetLevel(index);
  // A bad index leaves the level on show untouched, because nothing has been cleared yet.
  if (!level) return;
  ClearBoard();
  // Must come before the spawners, which read the level through Current().
  currentIndex_ = index;
  swipes_ = 0;
  finished_ = false;
  BuildBoard(*level);
  SpawnObstacles();
  SpawnPieces();
  engine::SetActive(logo, mode == ShowMode::WithLogo);
  // WithLogo leaves the start panel as it was; only the other two modes set it.
  if (mode == ShowMode::Plain) engine::SetActive(startPanel, true);
  if (mode == ShowMode::WithTransition) {
    engine::SetActive(startPanel, false);
    CameraController::Init(*level);
    CameraController::ChangeAngleToGamePosition(*level);
    UIController::SetSkipButtonVisibility(true);
  }
  // Hides the replay and skip buttons again when the level teaches.
  TutorialController::Init(*level);
  engine::Log::Info("puzzle: showing " + level->file + " \"" + level->name + "\"");
  levelShown.Invoke();
}

void PuzzleLevelLayer::LoadPieces() {
  engine::SetActive(startPanel, false);
  engine::SetActive(logo, false);
  // The list keeps the entries of finished animals, so it is empty only when nothing has been
  // placed since the last clearing. This stops a second set from being spawned on top of the
  // first.
  if (pieces_.empty() && Current()) {
    SpawnObstacles();
    SpawnPieces();
    TutorialController::Init(*Current());
  }
}

void PuzzleLevelLayer::FinishLevel() {
  // Works once per shown level: finished_ stays set until ShowLevel clears it.
  if (finished_ || !Current()) return;
  finished_ = true;
  // Can run the solver on the first request for this level; -1 stands for no solution found.
  const int best = BestSwipes(currentIndex_);
  const Vector3 centre{Current()->size.x / 2.0f, 0, Current()->size.y / 2.0f};
  CameraController::ChangeAngleToMenuPosition(*Current());
  UIController::SetReplayButtonVisibility(false);
  UIController::SetSkipButtonVisibility(false);
  if (!winPanel) return;
  // The coins gather beyond the board's far right corner, toward the coin counter.
  if (winPanel->gatherPoint)
    winPanel->gatherPoint->SetPosition(centre + Vector3(Current()->size.x / 2.0f + 1, 2, Current()->size.y / 2.0f + 1));
  winPanel->Show(swipes_, best, Current()->reward, centre);
}

// Puts the pieces and obstacles back at their recorded places and leaves the board standing. The
// work happens in the callback, and replaying_ turns away further calls until that has run.
void PuzzleLevelLayer::Replay() {
  if (replaying_ || !Current()) return;
  replaying_ = true;
  UIController::DoHidden([this] {
    ReturnAllToPools();
    swipes_ = 0;
    SpawnObstacles();
    SpawnPieces();
    TutorialController::Init(*Current());
    replaying_ = false;
  });
}

void PuzzleLevelLayer::DestroyLevel() {
  ClearBoard();
  // With no current level, FinishLevel and Replay return at once. The pools and the cached best
  // counts are kept.
  currentIndex_ = -1;
}

// A failed solve is cached too, as -1, so the solver runs once per index. The cache goes by index
// alone, so the level list must keep its order once a count has been asked for.
int PuzzleLevelLayer::BestSwipes(int index) {
  if (auto it = best_.find(index); it != best_.end()) return it->second;
  const PuzzleLevel* level = GetLevel(index);
  const Solution s = level ? SolveLevel(*level) : Solution{};
  return best_[index] = s.solved ? static_cast<int>(s.swipes.size()) : -1;
}

// ---- pools and spawner -----------------------------------------------------

engine::GameObject& PuzzleLevelLayer::TakeFromPool(const std::string& kind, bool animal) {
  const SkinProduct& skin = SkinOf(store.Get(), animal ? 0 : 1);
  auto& pool = pools_[PoolKey(animal, kind, skin.id)];
  // Dead references go first, because the loop below uses each entry without a check.
  std::erase_if(pool, [](const auto& ref) { return !ref; });
  // Any inactive object of this key is free. It comes back active but with its old state, so the
  // caller must call Init on it.
  for (const auto& ref : pool)
    if (!ref->ActiveSelf()) {
      ref->SetActive(true);
      return *ref;
    }
  // The kind must be in the catalogue, as the lookup result is dereferenced; the level reader
  // refuses unknown kinds.
  engine::GameObject& go = animal ? BuildAnimal(*piecesRoot_, *FindAnimal(kind), skin, *this)
                                  : BuildObstacle(*piecesRoot_, *FindObstacle(kind), skin, *this);
  // A new object joins the pool while in use, so returning it later takes no more than
  // deactivating it.
  pool.push_back(&go);
  return go;
}

void PuzzleLevelLayer::SpawnObstacles() {
  // Needs a current level; callers check or set that first.
  const PuzzleLevel& level = *Current();
  for (std::size_t j = 0; j < level.obstacles.size(); ++j) {
    const PlacementRecord& rec = level.obstacles[j];
    engine::GameObject& go = TakeFromPool(rec.kind, false);
    go.SetName("Obstacle" + std::to_string(j));
    auto* o = go.GetComponent<ObstacleController>();
    o->Init({rec, FindObstacle(rec.kind), level.size});
    obstacles_.push_back(o);
  }
}

void PuzzleLevelLayer::SpawnPieces() {
  const PuzzleLevel& level = *Current();
  // Piece i of the level becomes pieces_[i]. The tutorial names pieces by that number, so the
  // order must hold.
  for (std::size_t i = 0; i < level.pieces.size(); ++i) {
    const PlacementRecord& rec = level.pieces[i];
    engine::GameObject& go = TakeFromPool(rec.kind, true);
    go.SetName(PieceObjectName(static_cast<int>(i)));
    // HideBouncingPieces shrinks animals to nothing, and a reused one would otherwise stay
    // invisible.
    go.transform().SetLocalScale(Vector3(1));
    auto* m = go.GetComponent<MovableController>();
    m->Init({rec, FindAnimal(rec.kind), level.size});
    pieces_.push_back(m);
  }
}

void PuzzleLevelLayer::ReturnToPool(engine::GameObject& go) { go.SetActive(false); }

void PuzzleLevelLayer::ReturnAllToPools() {
  for (const auto& p : pieces_)
    if (p) {
      p->Disable();
      ReturnToPool(p->gameObject());
    }
  for (const auto& o : obstacles_)
    if (o) {
      o->Disable();
      ReturnToPool(o->gameObject());
    }
  // Clearing matters as much as parking: the spawners append, so old entries would shift the index
  // of each new piece.
  pieces_.clear();
  obstacles_.clear();
}

void PuzzleLevelLayer::DisableAllPieces() {
  for (const auto& p : pieces_)
    if (p) p->Disable();
}

// Destroys the idle animals and keeps the active ones, so that later requests build new objects
// with the present settings. A pool of 5 with 2 in play shrinks to 2.
void PuzzleLevelLayer::RebuildPiecePools() {
  for (auto& [key, pool] : pools_) {
    if (!key.starts_with("animal:")) continue;
    std::erase_if(pool, [this](const engine::Ref<engine::GameObject>& go) {
      if (!go) return true;
      if (go->ActiveSelf()) return false;
      gameObject().world().Destroy(*go);
      return true;
    });
  }
}

void PuzzleLevelLayer::RebuildObstaclePools() {
  for (auto& [key, pool] : pools_) {
    if (!key.starts_with("obstacle:")) continue;
    std::erase_if(pool, [this](const engine::Ref<engine::GameObject>& go) {
      if (!go) return true;
      if (go->ActiveSelf()) return false;
      gameObject().world().Destroy(*go);
      return true;
    });
  }
}

// Finished animals keep their slot but are inactive, and a pool rebuild may have destroyed them,
// hence both tests. With 5 placed and 2 driven off the result is 3.
int PuzzleLevelLayer::PiecesLeft() const {
  return static_cast<int>(std::count_if(pieces_.begin(), pieces_.end(), [](const auto& p) {
    return p && p->gameObject().ActiveSelf();
  }));
}

// Also true when no piece was placed at all.
bool PuzzleLevelLayer::NoPieceLeft() const { return PiecesLeft() == 0; }

void PuzzleLevelLayer::RespawnPiecesInPlace() {
  for (auto& ref : pieces_) {
    MovableController* old = ref.Get();
    if (!old || !old->gameObject().ActiveSelf()) continue;
    // State, data and name are copied before the old animal is disabled, since the replacement is
    // set up from them.
    const MovableController::State state = old->CreateState();
    const PlacedElement data = old->Data();
    const std::string name = old->gameObject().Name();
    old->Disable();
    engine::GameObject& go = TakeFromPool(data.record.kind, true);
    go.SetName(name);
    auto* fresh = go.GetComponent<MovableController>();
    fresh->Init(state, data);
    // The replacement takes the same slot, so piece numbers stay valid.
    ref = fresh;
  }
  RebuildPiecePools();
}

void PuzzleLevelLayer::RespawnObstaclesInPlace() {
  for (auto& ref : obstacles_) {
    ObstacleController* old = ref.Get();
    if (!old) continue;
    const PlacedElement data = old->Data();
    const std::string name = old->gameObject().Name();
    old->Disable();
    // Once inactive, the old object counts as free, so with an unchanged skin the pool may hand
    // the same one back. That works because its data and name were copied above.
    old->gameObject().SetActive(false);
    engine::GameObject& go = TakeFromPool(data.record.kind, false);
    go.SetName(name);
    auto* fresh = go.GetComponent<ObstacleController>();
    fresh->Init(data);
    ref = fresh;
  }
  RebuildObstaclePools();
}

engine::Routine PuzzleLevelLayer::HideBouncingPieces() {
  // The loop runs over several frames in which pieces_ may change, so it works on its own list and
  // checks each reference again before use.
  std::vector<engine::Ref<MovableController>> left;
  for (const auto& p : pieces_)
    if (p && p->gameObject().ActiveSelf()) left.push_back(p);
  float t = 0;
  while (t < 0.3f) {
    co_await engine::NextFrame();
    t += engine::Time::DeltaTime();
    // The scale falls in a line from 1 to 0: at t 0.15 it is 0.5. The last frame usually passes
    // 0.3, and the clamp keeps the scale from turning negative.
    for (const auto& p : left)
      if (p) p->transform().SetLocalScale(Vector3(std::max(0.0f, 1 - t / 0.3f)));
  }
  for (const auto& p : left)
    if (p) p->Disable();
}

MovableController* PuzzleLevelLayer::Piece(int index) const {
  return index >= 0 && index < static_cast<int>(pieces_.size()) ? pieces_[static_cast<std::size_t>(index)].Get()
                                                                 : nullptr;
}

int PuzzleLevelLayer::IndexOf(const MovableController& piece) const {
  for (std::size_t i = 0; i < pieces_.size(); ++i)
    if (pieces_[i].Get() == &piece) return static_cast<int>(i);
  return -1;
}

// ---- roads -----------------------------------------------------------------

Vector3 PuzzleLevelLayer::FinishPoint(const engine::Transform& road) const {
  // A transform that is not one of this board's roads gives its own position.
  for (std::size_t i = 0; i < roads_.size(); ++i)
    if (roads_[i].Get() == &road) return roadFinish_[i];
  return road.Position();
}

bool PuzzleLevelLayer::AnotherFinishingAnimalClose(const MovableController& me) const {
  if (!me.Road()) return false;
  const Vector3 finish = FinishPoint(*me.Road());
  const float mine = engine::Distance(me.Position(), finish);
  for (const auto& ref : pieces_) {
    const MovableController* other = ref.Get();
    if (!other || other == &me || !other->gameObject().ActiveSelf()) continue;
    // Animals that are themselves waiting are left out, so two on one road do not hold each other
    // up.
    if (!other->IsFinishing() || other->IsWaitingForOtherCarToPass() || other->Road() != me.Road()) continue;
    const float theirs = engine::Distance(other->Position(), finish);
    // Skips an animal ahead by more than its own length. With mine at 30 and a length of 3, one at
    // 20 is skipped (30 > 23) but one at 28 counts (30 is not above 31), as do those behind.
    if (mine > theirs + static_cast<float>(other->Size().y)) continue;
    // The half sum loses its fraction: lengths 3 and 2 give a reach of 12.
    const int reach = 10 + (me.Size().y + other->Size().y) / 2;
    if (engine::Distance(me.Position(), other->Position()) < static_cast<float>(reach)) return true;
  }
  return false;
}

void PuzzleLevelLayer::AnimalFinished(MovableController& piece) {
  StartRoutine(ReleaseFinished(&piece));
}

engine::Routine PuzzleLevelLayer::ReleaseFinished(engine::Ref<MovableController> piece) {
  // The animal's own routine is still unwinding; let it end first.
  co_await engine::NextFrame();
  // The animal may have been destroyed during the frame that was waited.
  if (piece) {
    piece->Disable();
    ReturnToPool(piece->gameObject());
  }
  // Two animals can be released in the same frame; the first to get here sets finished_ through
  // FinishLevel, and the second stops at this test.
  if (NoPieceLeft() && !finished_ && !GameController::WinStage) {
    FinishLevel();
    GameController::FinishLevel();
  }
}

// ---- input -------------------------------------------------------------------

void PuzzleLevelLayer::MakeOnlyInteractable(int index) {
  // An index that matches no piece, such as -1, locks them all.
  for (std::size_t i = 0; i < pieces_.size(); ++i)
    if (pieces_[i]) pieces_[i]->SetInteractable(static_cast<int>(i) == index);
}

void PuzzleLevelLayer::MakeAllInteractable() {
  for (const auto& p : pieces_)
    if (p) p->SetInteractable(true);
}

void PuzzleLevelLayer::Swiped(MovableController& piece, engine::Vector2 delta) {
  if (GameController::StartStage || GameController::WinStage || !piece.IsInteractable()) return;
  if (TutorialController::Active()) {
    // A swipe the tutorial does not approve neither moves the piece nor counts.
    if (!TutorialController::Approve(delta)) return;
    if (piece.TryMove(delta)) ++swipes_;
    TutorialController::NextStep();
    return;
  }
  // A refused move costs no swipe and does not bring up the replay button.
  if (!piece.TryMove(delta)) return;
  ++swipes_;
  replayPermission_ = true;
  UIController::SetReplayButtonVisibility(true);
}

void PuzzleLevelLayer::Tapped() {
  // The first tap starts the game and a tap in the win stage closes the panel; during play a tap
  // does nothing.
  if (GameController::StartStage) {
    GameController::StartGame();
  } else if (GameController::WinStage && winPanel) {
    winPanel->Complete();
  }
}

}  // namespace game::puzzle
