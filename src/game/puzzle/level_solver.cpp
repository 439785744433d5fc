#include "game/puzzle/level_solver.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace game::puzzle {

namespace {

using State = GridPredictor::State;

std::string KeyOf(const State& s) {
  std::string key(s.shift.size() + sizeof s.gone, '\0');
  std::copy(s.shift.begin(), s.shift.end(), key.begin());
  for (std::size_t i = 0; i < sizeof s.gone; ++i)
    key[s.shift.size() + i] = static_cast<char>(s.gone >> (8 * i) & 0xff);
  return key;
}

struct Visit {
  std::string parent;
  Swipe swipe;
};

}  // namespace

Solution SolveLevel(const PuzzleLevel& level, std::size_t maxStates) {
  Solution solution;
  const GridPredictor board(level);
  State start = board.Start();
  for (std::size_t i = 0; i < level.tutorial.size(); ++i) {
    const TutorialStepData& step = level.tutorial[i];
    RunDirection run;
    State next;
    if (!RunForSwipe(level.pieces[step.carId].angle, step.direction, run) ||
        board.Slide(start, step.carId, run, next).outcome == SlideResult::Outcome::Timed ||
        next == start) {
      solution.why = "tutorial step " + std::to_string(i) + " does not move piece " +
                     std::to_string(step.carId);
      return solution;
    }
    solution.swipes.push_back({step.carId, run});
    start = next;
  }
  const std::vector<Swipe> tutorial = solution.swipes;

  std::unordered_map<std::string, Visit> seen;
  std::deque<State> queue;
  const std::string startKey = KeyOf(start);
  seen.emplace(startKey, Visit{});
  queue.push_back(start);
  std::string goalKey;
  bool found = board.Solved(start);
  if (found) goalKey = startKey;
  while (!found && !queue.empty()) {
    const State state = std::move(queue.front());
    queue.pop_front();
    const std::string key = KeyOf(state);
    for (int piece = 0; piece < board.PieceCount() && !found; ++piece) {
      if (state.gone >> piece & 1u) continue;
      for (bool positive : {true, false}) {
        const RunDirection run = board.Run(piece, positive);
        State next;
        if (board.Slide(state, piece, run, next).outcome == SlideResult::Outcome::Timed) continue;
        if (next == state) continue;
        std::string nextKey = KeyOf(next);
        if (!seen.emplace(nextKey, Visit{key, {piece, run}}).second) continue;
        if (board.Solved(next)) {
          found = true;
          goalKey = std::move(nextKey);
          break;
        }
        queue.push_back(std::move(next));
      }
    }
    if (seen.size() > maxStates) {
      solution.why = "gave up after " + std::to_string(seen.size()) + " states";
      solution.statesSeen = seen.size();
      return solution;
    }
  }
  solution.statesSeen = seen.size();
  if (!found) {
    solution.why = "no sequence of swipes clears the board (" + std::to_string(seen.size()) +
                   " states searched)";
    return solution;
  }
  std::vector<Swipe> path;
  for (std::string k = goalKey; k != startKey;) {
    const Visit& v = seen.at(k);
    path.push_back(v.swipe);
    k = v.parent;
  }
  std::reverse(path.begin(), path.end());
  solution.swipes = tutorial;
  solution.swipes.insert(solution.swipes.end(), path.begin(), path.end());
  solution.solved = true;
  return solution;
}

}  // namespace game::puzzle
