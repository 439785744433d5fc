// The movement rules on the grid: a swiped animal slides along its own axis
// cell by cell until the next cell is taken (it stops there, bumping what it
// met) or its front passes the board's edge (it reaches the road and leaves).
// Moving barriers open and close on their own clock, so a slide whose path
// meets a barrier cell has no one outcome: it is reported as Timed, and the
// solver never relies on it. The level checker and the self-check scene
// both predict with this one module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/puzzle/placement.h"
#include "game/puzzle/puzzle_level.h"

namespace game::puzzle {

// A run's direction on the board, in world axes.
enum class RunDirection { PlusX, MinusX, PlusZ, MinusZ };

std::string_view RunDirectionName(RunDirection d);
// The world direction of the run.
engine::Vector3 RunVector(RunDirection d);
// How a finger moves on the screen to send a piece that way.
SwipeDirection SwipeFor(RunDirection d);
// The run a piece lying that way takes for a screen swipe, if any.
bool RunForSwipe(int angle, SwipeDirection swipe, RunDirection& run);

struct SlideResult {
  enum class Outcome { Stopped, Exited, Timed };
  Outcome outcome = Outcome::Stopped;
  int cells = 0;          // how far the piece moved before it stopped
  int hitPiece = -1;      // the piece it bumped into, if any
  int hitObstacle = -1;   // the obstacle it bumped into, if any
};

// The pieces of one level as lines of cells, and where each stands now.
class GridPredictor {
 public:
  explicit GridPredictor(const PuzzleLevel& level);

  struct State {
    std::vector<std::int8_t> shift;  // cells moved along the piece's axis since the start
    std::uint64_t gone = 0;          // pieces that have left the board
    bool operator==(const State&) const = default;
  };

  const State& Start() const { return start_; }
  int PieceCount() const { return static_cast<int>(pieces_.size()); }
  bool AlongX(int piece) const { return pieces_[piece].alongX; }
  // The runs a piece can be swiped into: its two ways along its own axis.
  RunDirection Run(int piece, bool positive) const;
  // Where the piece stands in `state`.
  CellRect CellsOf(const State& state, int piece) const;
  // The slide of `piece` in `state`; `after` receives the new state.
  SlideResult Slide(const State& state, int piece, RunDirection run, State& after) const;
  bool Solved(const State& state) const;

 private:
  struct Line {
    CellRect start;
    bool alongX = false;
  };
  // Cell contents: -1 free, piece i as i, obstacle j as -(j + 2), barriers as kBarrier.
  static constexpr int kBarrier = -1000;
  void Fill(const State& state, std::vector<int>& grid) const;

  int width_ = 0, height_ = 0;
  std::vector<Line> pieces_;
  std::vector<int> fixed_;  // the obstacles alone
  State start_;
};

}  // namespace game::puzzle
