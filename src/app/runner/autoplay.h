// Autoplay: a bot that plays the zoo's first chapter from what the screen
// shows (ScreenReader): it reads the objective strip, presses DIRECTIONS when
// no path line shows, walks the keeper along the line with the move axes,
// and clicks the buttons a player would (NEXT in a conversation, BUY, ADOPT,
// TAP!, CONTINUE, UNLOCK, COLLECT) through the UI hit test. It ends when the chapter's reward is
// collected, or fails naming the objective it could not reach and why.
#pragma once

#include <optional>
#include <string>

#include "app/runner/screen_reader.h"
#include "app/runner/ui_pointer.h"
#include "engine/math/vector.h"

namespace engine {
class World;
}

namespace app {

class Autoplay {
 public:
  // Seconds an objective may stay the same before the bot gives up on it.
  static constexpr double kObjectiveTimeout = 120;

  void BeforeFrame(engine::World& world, engine::Vector2 screenSize, double time);
  bool Finished() const { return succeeded_ || failure_.has_value(); }
  bool Succeeded() const { return succeeded_; }
  // What stopped it, naming the objective.
  const std::optional<std::string>& Failure() const { return failure_; }
  int Clicks() const { return clicks_; }
  double FinishedAt() const { return finishedAt_; }

 private:
  void Decide(engine::World& world, const SeenScreen& seen, double time);
  bool ClickWanted(engine::World& world, const SeenScreen& seen);
  void Click(engine::World& world, const SeenButton& button);
  void FindTheWay(engine::World& world, const SeenScreen& seen, double time);
  void Walk(engine::World& world, const SeenScreen& seen, double time);
  void Stand(engine::World& world);
  void Fail(const std::string& why);
  void Log(const std::string& line) const;

  engine::Vector2 screenSize_{0, 0};
  UiPointer ui_;
  std::optional<engine::Vector2> pressed_;  // released on the next frame
  const engine::Button* reading_ = nullptr;  // the button being read before the click
  double readingSince_ = 0;
  double waitUntil_ = 0;                     // the UI answers a click before the next look
  std::string objective_;
  double objectiveSince_ = 0;
  double lostSince_ = -1;
  double lowSince_ = -1;      // when the low-funds panel came up     // when the bot last had no line and no way to ask for one
  double arrivedSince_ = -1;  // when it reached the line's end
  engine::Vector3 stuckFrom_{0, 0, 0};
  double stuckSince_ = -1;
  bool collecting_ = false;
  bool succeeded_ = false;
  std::optional<std::string> failure_;
  int clicks_ = 0;
  double now_ = 0;
  double finishedAt_ = 0;
};

}  // namespace app
