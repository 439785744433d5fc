// A puzzle level as read from its file: the board size in cells, the animals
// and obstacles with their kind, anchor cell and angle, and the optional
// tutorial steps. Plain values; puzzle_level_reader.h checks them on the way in.
#pragma once

#include <string>
#include <vector>

namespace game::puzzle {

struct Cell {
  int x = 0;
  int y = 0;  // counted from the top edge of the board
  bool operator==(const Cell&) const = default;
};

// What the level file says about one piece or obstacle.
struct PlacementRecord {
  std::string kind;  // a name of the catalogue (puzzle_catalogue.h)
  Cell position;
  int angle = 0;  // 0, 90, 180, 270 or their negatives
};

// Swipe directions as the finger moves on the screen.
enum class SwipeDirection { Left = 0, Up = 1, Right = 2, Down = 3 };

struct TutorialStepData {
  int carId = 0;  // index into the level's pieces
  SwipeDirection direction = SwipeDirection::Up;
};

struct PuzzleLevel {
  std::string file;  // the file it came from, for messages
  std::string name;
  Cell size;         // board width (x) and height (y) in cells
  int reward = 0;    // coins paid for the win
  std::vector<PlacementRecord> pieces;
  std::vector<PlacementRecord> obstacles;
  std::vector<TutorialStepData> tutorial;
};

}  // namespace game::puzzle
