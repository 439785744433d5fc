/*
 * Runs a win from display to payout. Show resets the counters and launches the coins, and each
 * coin reports back through CoinArrived. The arrival that brings the count up to the number
 * launched calls Complete, which pays, hides the panel and asks for the next level.
 */
#include "game/puzzle/puzzle_win_panel.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "game/puzzle/game_controller.h"
#include "game/puzzle/puzzle_coins.h"
#include "game/puzzle/ui_controller.h"

namespace game::puzzle {

void PuzzleWinPanel::Show(int swipes, int best, int reward, engine::Vector3 from) {
  open_ = true;
  paid_ = false;
  reward_ = reward;
  arrived_ = 0;
  engine::SetActive(panel, true);
  engine::SetText(titleText, "LEVEL COMPLETE");
  engine::SetText(swipesText, best > 0 ? "Your swipes " + std::to_string(swipes) + "   Best " +
                                             std::to_string(best)
                                       : "Your swipes " + std::to_string(swipes));
  engine::SetText(rewardText, "+" + std::to_string(reward) + " coins");
  engine::Log::Info("win: " + std::to_string(swipes) + " swipes, best " + std::to_string(best) +
                    ", reward " + std::to_string(reward));
  flying_ = 0;
  // Null slots are skipped and not counted, so flying_ holds just the coins that can report back.
  for (std::size_t i = 0; i < coins.size(); ++i) {
    Coin* coin = coins[i].Get();
    if (!coin) continue;
    // A fan of coins, each thrown up and out at its own angle.
    const float a = static_cast<float>(i) * 2.39996f;
    // The sideways speed is 2.5 for each coin and the upward speed cycles through 6, 7 and 8; coin
    // 4 gets 6 + 4 % 3 = 7.
    const engine::Vector3 v{std::cos(a) * 2.5f, 6.0f + static_cast<float>(i % 3), std::sin(a) * 2.5f};
    coin->gatherPoint = gatherPoint;
    coin->panel = this;
    // The angle is in radians and 57.3 turns it into degrees: coin 1 has 2.39996, about 137.5
    // degrees.
    coin->Init(v, from + engine::Vector3(0, 1.5f, 0), engine::Euler(90, a * 57.3f, 0));
    ++flying_;
  }
  // With no coin to report back, nothing else here would finish the win, so it is paid at once.
  if (flying_ == 0) Complete();
}

void PuzzleWinPanel::CoinArrived(Coin& coin) {
  coin.gameObject().SetActive(false);
  // The reset waits a frame, so it does not run inside the coin's own call to this method.
  StartRoutine(ResetNextFrame(&coin));
  ++arrived_;
  if (open_ && arrived_ >= flying_) Complete();
}

engine::Routine PuzzleWinPanel::ResetNextFrame(engine::Ref<Coin> coin) {
  co_await engine::NextFrame();
  if (coin) coin->ResetCoin();
}

void PuzzleWinPanel::Complete() {
  // Set before anything else happens, so a second call for the same win neither pays nor advances
  // again.
  if (paid_) return;
  paid_ = true;
  CollectCoins(reward_);
  UIController::UpdateCoinsTextMain();
  Hide();
  GameController::NextLevel(true);
}

void PuzzleWinPanel::Hide() {
  open_ = false;
  engine::SetActive(panel, false);
  // Catches coins still in the air when the win ends early; those that arrived are already
  // inactive and have their own reset pending.
  for (const auto& coin : coins)
    if (coin && coin->gameObject().ActiveSelf()) {
      coin->gameObject().SetActive(false);
      coin->ResetCoin();
    }
}

}  // namespace game::puzzle
