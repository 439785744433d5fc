#include "game/puzzle/level_solver.h"

#include <algorithm>
#include <bit>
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

  // A* over the states: every animal left needs a swipe of its own, so the
  // count of animals left never overestimates and never drops by more than
  // one a swipe. Within one estimate the newest state goes first, which
  // walks straight down the common case of one animal out per swipe.
  const int total = board.PieceCount();
  auto left = [&](const State& st) { return total - std::popcount(st.gone); };
  std::unordered_map<std::string, Visit> seen;
  std::unordered_map<std::string, int> cost;
  std::vector<std::vector<State>> open;  // by estimate
  auto push = [&](State st, int g) {
    const std::size_t f = static_cast<std::size_t>(g + left(st));
    if (open.size() <= f) open.resize(f + 1);
    open[f].push_back(std::move(st));
  };
  const std::string startKey = KeyOf(start);
  seen.emplace(startKey, Visit{});
  cost[startKey] = 0;
  push(start, 0);
  std::string goalKey;
  bool found = board.Solved(start);
  if (found) goalKey = startKey;
  for (std::size_t f = 0; f < open.size() && !found; ++f) {
    while (!open[f].empty() && !found) {
      const State state = std::move(open[f].back());
      open[f].pop_back();
      const std::string key = KeyOf(state);
      const int g = cost.at(key);
      if (static_cast<std::size_t>(g + left(state)) != f) continue;  // reached cheaper since
      for (int piece = 0; piece < total && !found; ++piece) {
        if (state.gone >> piece & 1u) continue;
        for (bool positive : {true, false}) {
          const RunDirection run = board.Run(piece, positive);
          State next;
          if (board.Slide(state, piece, run, next).outcome == SlideResult::Outcome::Timed) continue;
          if (next == state) continue;
          std::string nextKey = KeyOf(next);
          auto known = cost.find(nextKey);
          if (known != cost.end() && known->second <= g + 1) continue;
          cost[nextKey] = g + 1;
          seen[nextKey] = Visit{key, {piece, run}};
          // The last swipe takes the last animal out, so the goal's estimate is
          // this bucket's: nothing still open can reach it cheaper.
          if (board.Solved(next)) {
            found = true;
            goalKey = std::move(nextKey);
            break;
          }
          push(std::move(next), g + 1);
        }
      }
      if (seen.size() > maxStates) {
        solution.why = "gave up after " + std::to_string(seen.size()) + " states";
        solution.statesSeen = seen.size();
        return solution;
      }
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
