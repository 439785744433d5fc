// PuzzleWinPanel: the win screen of the puzzle kit. It shows the player's
// swipes beside the fewest possible, throws the reward coins toward its
// gather point, and moves on once: when the last coin arrives or on a tap,
// whichever comes first, the reward is paid and the next level starts.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/puzzle/coin.h"

namespace game::puzzle {

class PuzzleWinPanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> swipesText;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Transform> gatherPoint;
  std::vector<engine::Ref<Coin>> coins;

  // Opens the panel for a won level; the coins fly from `from`.
  void Show(int swipes, int best, int reward, engine::Vector3 from);
  // Pays and moves on, once per win.
  void Complete();
  void CoinArrived(Coin& coin);
  void Hide();
  bool IsOpen() const { return open_; }
  int CoinsArrived() const { return arrived_; }
  int FlyingCoins() const { return flying_; }

 private:
  engine::Routine ResetNextFrame(engine::Ref<Coin> coin);
  bool open_ = false;
  bool paid_ = true;
  int reward_ = 0;
  int arrived_ = 0;
  int flying_ = 0;
};

}  // namespace game::puzzle
