/*
 * Predicts the result of a swipe on a grid of ints, without physics or time. The constructor
 * paints the obstacles once into fixed_; Slide has Fill copy that grid and add the pieces still on
 * the board, then pushes one piece's rectangle ahead a cell at a time. What changes during play
 * lives in the State passed in, so one predictor can serve a search through many states.
 */
#include "game/puzzle/grid_predictor.h"

namespace game::puzzle {

std::string_view RunDirectionName(RunDirection d) {
  switch (d) {
    case RunDirection::PlusX: return "+x";
    case RunDirection::MinusX: return "-x";
    case RunDirection::PlusZ: return "+z";
    case RunDirection::MinusZ: return "-z";
  }
  return "?";
}

engine::Vector3 RunVector(RunDirection d) {
  switch (d) {
    case RunDirection::PlusX: return {1, 0, 0};
    case RunDirection::MinusX: return {-1, 0, 0};
    case RunDirection::PlusZ: return {0, 0, 1};
    case RunDirection::MinusZ: return {0, 0, -1};
  }
  return {0, 0, 0};
}

SwipeDirection SwipeFor(RunDirection d) {
  switch (d) {
    case RunDirection::PlusX: return SwipeDirection::Right;
    case RunDirection::MinusX: return SwipeDirection::Left;
    case RunDirection::PlusZ: return SwipeDirection::Up;
    case RunDirection::MinusZ: return SwipeDirection::Down;
  }
  return SwipeDirection::Up;
}

// The run is written even when the result is false, so callers must test the result: Up for a
// piece lying along x writes PlusZ and returns false.
bool RunForSwipe(int angle, SwipeDirection swipe, RunDirection& run) {
  const bool alongX = LiesAlongX(angle);
  switch (swipe) {
    case SwipeDirection::Left: run = RunDirection::MinusX; return alongX;
    case SwipeDirection::Right: run = RunDirection::PlusX; return alongX;
    case SwipeDirection::Up: run = RunDirection::PlusZ; return !alongX;
    case SwipeDirection::Down: run = RunDirection::MinusZ; return !alongX;
  }
  return false;
}

GridPredictor::GridPredictor(const PuzzleLevel& level)
    : width_(level.size.x), height_(level.size.y) {
  fixed_.assign(static_cast<std::size_t>(width_ * height_), -1);
  for (std::size_t j = 0; j < level.obstacles.size(); ++j) {
    const PlacementRecord& o = level.obstacles[j];
    const Obstacle* kind = FindObstacle(o.kind);
    // An unknown kind takes up no cells, but its index still counts, so hitObstacle matches
    // level.obstacles.
    if (!kind) continue;
    const CellRect r = FootprintOf(kind->Size, o.position, o.angle, height_);
    // Cells outside the board are clipped. Obstacle 0 is stored as -2 and obstacle 3 as -5; the
    // index must stay below 998, whose code would equal kBarrier.
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x)
        if (x >= 0 && x < width_ && y >= 0 && y < height_)
          fixed_[y * width_ + x] = kind->isMoving ? kBarrier : -static_cast<int>(j) - 2;
  }
  for (const PlacementRecord& p : level.pieces) {
    const MovableObject* kind = FindAnimal(p.kind);
    Line line;
    // A piece of unknown kind still gets a Line, which keeps piece numbers equal to indices in
    // level.pieces.
    if (kind) line.start = FootprintOf(kind->Size, p.position, p.angle, height_);
    line.alongX = LiesAlongX(p.angle);
    pieces_.push_back(line);
  }
  start_.shift.assign(pieces_.size(), 0);
}

RunDirection GridPredictor::Run(int piece, bool positive) const {
  if (pieces_[piece].alongX) return positive ? RunDirection::PlusX : RunDirection::MinusX;
  return positive ? RunDirection::PlusZ : RunDirection::MinusZ;
}

CellRect GridPredictor::CellsOf(const State& state, int piece) const {
  CellRect r = pieces_[piece].start;
  const int s = state.shift[piece];
  if (pieces_[piece].alongX) {
    r.x0 += s;
    r.x1 += s;
  } else {
    // Shift counts rows, which grow downwards: a piece starting on rows 2 to 3 with shift -1
    // stands on rows 1 to 2, further towards +z.
    r.y0 += s;
    r.y1 += s;
  }
  return r;
}

void GridPredictor::Fill(const State& state, std::vector<int>& grid) const {
  grid = fixed_;
  for (int i = 0; i < PieceCount(); ++i) {
    if (state.gone >> i & 1u) continue;
    const CellRect r = CellsOf(state, i);
    // There is no clipping here, so pieces must start inside the board. Slide keeps that true by
    // storing shifts that leave the whole piece on it.
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) grid[y * width_ + x] = i;
  }
}

SlideResult GridPredictor::Slide(const State& state, int piece, RunDirection run,
                                 State& after) const {
  // A Timed result therefore hands back the state unchanged.
  after = state;
  SlideResult result;
  std::vector<int> grid;
  Fill(state, grid);
  // Rows count down the board while +z points up it.
  int dx = 0, dy = 0;
  switch (run) {
    case RunDirection::PlusX: dx = 1; break;
    case RunDirection::MinusX: dx = -1; break;
    case RunDirection::PlusZ: dy = -1; break;
    case RunDirection::MinusZ: dy = 1; break;
  }
  // The run must lie along the piece's own axis. The step is the change of shift per cell, so a +z
  // run gives -1.
  const int step = pieces_[piece].alongX ? dx : dy;
  CellRect r = CellsOf(state, piece);
  for (;;) {
    const CellRect next{r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy};
    bool leftBoard = false;
    for (int y = next.y0; y <= next.y1; ++y)
      for (int x = next.x0; x <= next.x1; ++x) {
        if (x < 0 || x >= width_ || y < 0 || y >= height_) {
          leftBoard = true;
          continue;
        }
        const int c = grid[y * width_ + x];
        // A piece longer than one cell overlaps its own old cells when it advances, so those count
        // as free.
        if (c == -1 || c == piece) continue;
        if (c == kBarrier) {
          result.outcome = SlideResult::Outcome::Timed;
          return result;
        }
        // The first piece and the first obstacle met in row order are kept, and both can be
        // reported for one stop.
        if (c >= 0 && result.hitPiece < 0) result.hitPiece = c;
        if (c <= -2 && result.hitObstacle < 0) result.hitObstacle = -c - 2;
      }
    if (result.hitPiece >= 0 || result.hitObstacle >= 0) {
      result.outcome = SlideResult::Outcome::Stopped;
      // A piece on x 0 to 1 sent to +x with an obstacle at x 4 advances twice and stops on 2 to 3.
      // If it is blocked at once, cells is 0 and the state stays equal, which SolveLevel takes as
      // no move.
      after.shift[piece] = static_cast<std::int8_t>(state.shift[piece] + step * result.cells);
      return result;
    }
    if (leftBoard) {
      result.outcome = SlideResult::Outcome::Exited;
      // The shift keeps its old value; the bit alone takes the piece off the board.
      after.gone |= std::uint64_t{1} << piece;
      return result;
    }
    r = next;
    ++result.cells;
  }
}

bool GridPredictor::Solved(const State& state) const {
  // Shifting a 64-bit value by 64 is undefined, so a full set is compared separately. Three pieces
  // need the mask 7; with none the level counts as solved.
  return PieceCount() == 64 ? state.gone == ~std::uint64_t{0}
                            : state.gone == (std::uint64_t{1} << PieceCount()) - 1;
}

}  // namespace game::puzzle
