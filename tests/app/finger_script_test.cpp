// A script's finger lands, moves evenly and lifts, as a player's does, so a
// swipe can be played headless; bad finger lines are refused when read.
#include <gtest/gtest.h>

#include "app/runner/input_script.h"
#include "app/runner/script_player.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"

namespace app {
namespace {

// What the game saw of finger 1, one phase a frame.
struct FingerLog : engine::Component {
  std::vector<engine::TouchPhase> phases;
  engine::Vector2 last{0, 0};
  void Update() override {
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
      const engine::Touch& t = engine::Input::GetTouch(i);
      if (t.fingerId != 1) continue;
      if (phases.empty() || phases.back() != t.phase) phases.push_back(t.phase);
      last = t.position;
    }
  }
};

TEST(FingerScript, AFingerLandsMovesAndLiftsAtItsEnd) {
  InputScript script = ParseInputScript("at 0 finger 1 500 300 0 400 for 0.2\n");
  ASSERT_TRUE(script.Ok()) << script.errors[0].message;
  engine::World world;
  auto* log = world.CreateGameObject("Log").AddComponent<FingerLog>();
  ScriptPlayer player(script.commands);
  for (int frame = 0; frame < 30; ++frame) {
    player.BeforeFrame(world, frame / 60.0);
    world.Tick(1.0f / 60);
  }
  using engine::TouchPhase;
  ASSERT_GE(log->phases.size(), 3u);
  EXPECT_EQ(log->phases.front(), TouchPhase::Began);
  EXPECT_EQ(log->phases.back(), TouchPhase::Ended);
  EXPECT_NE(std::find(log->phases.begin(), log->phases.end(), TouchPhase::Moved), log->phases.end());
  EXPECT_FLOAT_EQ(log->last.y, 700);
  EXPECT_TRUE(player.Finished());
}

TEST(FingerScript, BadFingerLinesAreRefused) {
  for (const char* line : {"at 0 finger 12 1 1 0 0 for 1", "at 0 finger one 1 1 0 0 for 1",
                           "at 0 finger 1 1 1 0 for 1", "at 0 finger 1 1 1 0 0"}) {
    EXPECT_FALSE(ParseInputScript(line).Ok()) << line;
  }
}

}  // namespace
}  // namespace app
