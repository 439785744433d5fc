// The self-check scene: plays the checker's solution of every level through
// the game itself (the swipe input, the pieces' own runs and real physics
// contacts) and compares every stop and every exit with the grid predictor.
#include <string>

#include "content/puzzle/animal_escape_scene.h"
#include "content/data_files.h"
#include "content/puzzle/puzzle_game.h"
#include "content/sandbox/end_check.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/puzzle/game_controller.h"
#include "game/puzzle/level_solver.h"
#include "game/puzzle/puzzle_level_reader.h"

namespace content {

using namespace game::puzzle;

namespace {

// The screen delta (press point minus pointer) of a swipe that runs that way.
engine::Vector2 DeltaFor(RunDirection run) {
  switch (run) {
    case RunDirection::PlusX: return {-100, 0};
    case RunDirection::MinusX: return {100, 0};
    case RunDirection::PlusZ: return {0, -100};
    case RunDirection::MinusZ: return {0, 100};
  }
  return {0, 0};
}

std::string Cells(const CellRect& r) {
  return "(" + std::to_string(r.x0) + "," + std::to_string(r.y0) + ")-(" + std::to_string(r.x1) + "," +
         std::to_string(r.y1) + ")";
}

class PuzzleSelfCheck : public engine::Component {
 public:
  engine::Ref<PuzzleLevelLayer> layer;
  static constexpr float kPatience = 15;  // seconds any one wait may take

  void Start() override { StartRoutine(Run()); }

 private:
  engine::Routine Run() {
    co_await engine::WaitForSeconds(0.5f);
    const int count = layer ? layer->LevelsCount() : 0;
    if (count == 0) co_return Fail("no levels to check");
    for (int i = 0; i < count && !failed_; ++i) co_await CheckLevel(i);
    if (failed_) co_return;
    EndCheck(*this, 0, "self-check: all " + std::to_string(count) + " levels: the game and the predictor agree");
  }

  engine::Routine CheckLevel(int index) {
    const PuzzleLevel& level = *layer->GetLevel(index);
    const Solution solution = SolveLevel(level);
    if (!solution.solved) co_return Fail(level.file + ": " + solution.why);
    // Each level starts as the flow starts it after a win.
    GameController::WinStage = false;
    layer->ShowLevel(index, ShowMode::WithTransition);
    co_await engine::NextFrame();
    const GridPredictor board(level);
    GridPredictor::State state = board.Start();
    for (std::size_t n = 0; n < solution.swipes.size(); ++n) {
      const Swipe& s = solution.swipes[n];
      MovableController* piece = layer->Piece(s.piece);
      if (!piece || !piece->gameObject().ActiveSelf() || piece->IsFinishing())
        co_return Fail(level.file + ": swipe " + std::to_string(n) + " finds piece " +
                       std::to_string(s.piece) + " gone");
      GridPredictor::State next;
      const SlideResult predicted = board.Slide(state, s.piece, s.run, next);
      co_await Settled();
      // As a player would, wait for the tutorial's hand to move on to this piece.
      co_await Until([&] { return piece->IsInteractable(); });
      layer->Swiped(*piece, DeltaFor(s.run));
      if (!piece->isMoving)
        co_return Fail(level.file + ": swipe " + std::to_string(n) + " did not start piece " +
                       std::to_string(s.piece));
      co_await Until([&] { return piece->IsFinishing() || (!piece->isMoving && !piece->isCollisionMovement); });
      if (failed_) co_return;
      const bool left = piece->IsFinishing() || !piece->gameObject().ActiveSelf();
      if (predicted.outcome == SlideResult::Outcome::Exited) {
        if (!left)
          co_return Fail(level.file + ": piece " + std::to_string(s.piece) + " was predicted to leave, stopped at " +
                         Cells(CellsUnder(piece->Position(), piece->offset, level.size.y)));
      } else {
        const CellRect want = board.CellsOf(next, s.piece);
        const CellRect got = CellsUnder(piece->Position(), piece->offset, level.size.y);
        if (left || got.x0 != want.x0 || got.y0 != want.y0 || got.x1 != want.x1 || got.y1 != want.y1)
          co_return Fail(level.file + ": piece " + std::to_string(s.piece) + " should stop on " + Cells(want) +
                         (left ? ", it left the board" : ", it stopped on " + Cells(got)));
      }
      state = next;
    }
    // Every animal is on its way out; the next level takes the board from them.
    co_await Until([&] {
      for (const auto& p : layer->Pieces())
        if (p && p->gameObject().ActiveSelf() && !p->IsFinishing()) return false;
      return true;
    });
    if (failed_) co_return;
    engine::Log::Info("self-check: " + level.file + ": " + std::to_string(solution.swipes.size()) +
                      " swipes, every stop and exit as predicted");
  }

  // Every piece still on the board at rest.
  engine::Routine Settled() {
    co_await Until([&] {
      for (const auto& p : layer->Pieces())
        if (p && p->gameObject().ActiveSelf() && !p->IsFinishing() && (p->isMoving || p->isCollisionMovement))
          return false;
      return true;
    });
  }

  template <class Pred>
  engine::Routine Until(Pred done) {
    const double start = engine::Time::ElapsedTime();
    while (!done()) {
      if (engine::Time::ElapsedTime() - start > kPatience) {
        Fail("waited more than " + std::to_string(static_cast<int>(kPatience)) + " s");
        co_return;
      }
      co_await engine::NextFrame();
    }
  }

  void Fail(const std::string& why) {
    if (failed_) return;
    failed_ = true;
    EndCheck(*this, 1, "self-check: " + why);
  }

  bool failed_ = false;
};

}  // namespace

void BuildAnimalEscapeSelfCheckScene(engine::Scene& scene) {
  PuzzleLevelLayer& layer = BuildPuzzleGame(scene, ReadPuzzleLevelFolder(DataFile("puzzle")));
  // No win panel: the check moves from level to level itself.
  layer.winPanel = nullptr;
  scene.CreateGameObject("SelfCheck").AddComponent<PuzzleSelfCheck>()->layer = &layer;
}

}  // namespace content
