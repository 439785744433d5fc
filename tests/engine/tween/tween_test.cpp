#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tween_values.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_group.h"
#include "support/world_fixture.h"

namespace {

using engine::Ease;
using engine::TweenHandle;

// 50 fps, so that 0.02 s steps add up without rounding.
class TweenTest : public testing_support::WorldTest {
 protected:
  static constexpr float kDt = 0.02f;
  float value = 0;

  TweenHandle Linear(float to, float duration) {
    return engine::To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration)
        .SetEase(Ease::Linear);
  }
  void Run(float seconds) { RunFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
};

// A tween moves its value over its duration and lands exactly on the end.
TEST_F(TweenTest, ReachesEndValue) {
  bool done = false;
  Linear(10, 1).OnComplete([&] { done = true; });
  Run(0.5f);
  EXPECT_NEAR(value, 5, 1e-4);
  EXPECT_FALSE(done);
  Run(0.6f);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_TRUE(done);
  EXPECT_EQ(engine::Tweens::Count(), 0);  // killed on completion
}

// Restarting by id goes back to the start value read when the tween first ran;
// an id that names nothing does nothing.
TEST_F(TweenTest, RestartById) {
  value = 2;
  Linear(4, 1).SetId("PanelIn").SetAutoKill(false);
  Run(1.2f);
  EXPECT_FLOAT_EQ(value, 4);
  EXPECT_EQ(engine::Tweens::RestartById("PanelIn"), 1);
  EXPECT_FLOAT_EQ(value, 2);
  Run(0.5f);
  EXPECT_NEAR(value, 3, 1e-4);
  EXPECT_EQ(engine::Tweens::RestartById("NoSuchPanel"), 0);
}

// Backwards play from the end returns to the start and reports the rewind;
// forward play again completes once more.
TEST_F(TweenTest, PlayBackwardsAndForward) {
  int completes = 0, rewinds = 0;
  auto t = Linear(1, 1).SetAutoKill(false).OnComplete([&] { ++completes; }).OnRewind([&] { ++rewinds; });
  Run(1.1f);
  t.PlayBackwards();
  Run(0.2f);
  EXPECT_NEAR(value, 0.8f, 1e-4);
  Run(1);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_EQ(rewinds, 1);
  EXPECT_FALSE(t.IsPlaying());
  t.PlayForward();
  Run(1.1f);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(completes, 2);
}

// Kill stops a tween where it is; a kill that completes jumps to the end first;
// the handle stays safe to use afterwards.
TEST_F(TweenTest, KillStopsWhereItIs) {
  auto t = Linear(10, 1).SetId("Open");
  Run(0.3f);
  engine::Tweens::KillById("Open");
  const float stopped = value;
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, stopped);
  EXPECT_FALSE(t.IsActive());
  t.Restart();  // nothing
  Run(0.1f);
  EXPECT_FLOAT_EQ(value, stopped);

  bool done = false;
  auto u = Linear(20, 1).OnComplete([&] { done = true; });
  u.Kill(true);
  EXPECT_FLOAT_EQ(value, 20);
  EXPECT_TRUE(done);
}

// With the time scale at 0 a scaled tween waits and an unscaled one runs on.
TEST_F(TweenTest, UnscaledRunsWhenTimeStops) {
  float unscaled = 0;
  Linear(1, 1);
  engine::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
      .SetEase(Ease::Linear)
      .SetUnscaledTime();
  engine::Time::SetTimeScale(0);
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4);
  engine::Time::SetTimeScale(1);
  Run(0.5f);
  EXPECT_NEAR(value, 0.5f, 1e-4);
}

// A delay holds the start; Complete jumps to the end and calls back once.
TEST_F(TweenTest, DelayAndComplete) {
  int completes = 0;
  auto t = Linear(1, 1).SetDelay(0.5f).SetAutoKill(false).OnComplete([&] { ++completes; });
  Run(0.5f);
  EXPECT_NEAR(value, 0, 1e-4);
  Run(0.5f);
  EXPECT_NEAR(value, 0.5f, 1e-4);
  t.Complete();
  t.Complete();
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(completes, 1);
}

// Yoyo loops go there and back; an even count ends where it began.
TEST_F(TweenTest, YoyoLoops) {
  Linear(1, 0.5f).SetLoops(2, engine::LoopType::Yoyo);
  Run(0.5f);
  EXPECT_NEAR(value, 1, 1e-4);
  Run(0.2f);
  EXPECT_NEAR(value, 0.6f, 1e-4);
  Run(0.4f);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_EQ(engine::Tweens::Count(), 0);
}

// Relative tweens add to the start value; From tweens jump to the given value
// and come back to the current one.
TEST_F(TweenTest, RelativeAndFrom) {
  value = 3;
  Linear(2, 1).SetRelative();
  Run(1.1f);
  EXPECT_FLOAT_EQ(value, 5);
  Linear(0, 1).From();
  EXPECT_FLOAT_EQ(value, 0);
  Run(1.1f);
  EXPECT_FLOAT_EQ(value, 5);
}

// A tween whose target is destroyed stops without touching freed memory.
TEST_F(TweenTest, DestroyedTargetEndsTween) {
  auto& panel = Create("Panel");
  auto* group = panel.AddComponent<engine::WidgetGroup>();
  engine::TweenFade(*group, 0, 1);
  Run(0.2f);
  world.Destroy(panel);
  Run(0.5f);
  EXPECT_EQ(engine::Tweens::Count(), 0);
}

// Typing shows whole letters of the new text in step with time.
TEST_F(TweenTest, TypesTextOverTime) {
  auto* label = Create("TaskText").AddComponent<engine::Text>();
  engine::TweenText(*label, "Feed the lion", 1.3f);
  Run(0.5f);
  EXPECT_EQ(label->text, "Feed ");
  Run(0.9f);
  EXPECT_EQ(label->text, "Feed the lion");
}

// Multi-byte letters are never cut in half.
TEST_F(TweenTest, TypingKeepsUtf8Whole) {
  auto* label = Create("Name").AddComponent<engine::Text>();
  engine::TweenText(*label, "\xC3\xA9l\xC3\xA9phant", 1);  // "éléphant"
  for (int i = 0; i < 52; ++i) {
    RunFrames(1, kDt);
    const std::string& s = label->text;
    if (!s.empty()) {
      EXPECT_NE(static_cast<unsigned char>(s.back()), 0xC3u) << s;
    }
  }
  EXPECT_EQ(label->text, "\xC3\xA9l\xC3\xA9phant");
}

// No tweens, no work: the runner holds nothing between frames.
TEST_F(TweenTest, IdleRunnerIsEmpty) {
  RunFrames(3, kDt);
  EXPECT_EQ(world.System<engine::TweenRunner>().Count(), 0u);
}

}  // namespace
