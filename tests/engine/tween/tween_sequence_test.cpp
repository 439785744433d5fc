#include <gtest/gtest.h>

#include <vector>

#include "engine/core/transform.h"
#include "engine/tween/tween_sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tween_values.h"
#include "engine/tween/tweens.h"
#include "support/world_fixture.h"

namespace {

using engine::Ease;
using engine::TweenSequence;

class TweenSequenceTest : public testing_support::WorldTest {
 protected:
  static constexpr float kDt = 0.02f;
  void Run(float seconds) { RunFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
};

// Out and back: the second part starts from where the first one ended, and
// the whole ends exactly where it began.
TEST_F(TweenSequenceTest, OutAndBack) {
  auto& part = Create("collidablePart");
  part.transform().SetLocalPosition({1, 0, 0});
  auto& t = part.transform();
  TweenSequence seq;
  seq.Append(engine::TweenLocalMove(t, {1, 0, 0.3f}, 0.16f).SetEase(Ease::OutQuad))
      .Append(engine::TweenLocalMove(t, {1, 0, 0}, 0.16f).SetEase(Ease::InSine));
  bool done = false;
  seq.Handle().OnComplete([&] { done = true; });
  Run(0.16f);
  EXPECT_NEAR(t.LocalPosition().z, 0.3f, 1e-4);
  Run(0.08f);
  EXPECT_GT(t.LocalPosition().z, 0.0f);
  EXPECT_LT(t.LocalPosition().z, 0.3f);
  Run(0.1f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(t.LocalPosition().z, 0);
  EXPECT_EQ(engine::Tweens::Count(), 0);  // parts go with the sequence
}

// Callbacks run once when the play head passes them; intervals push later parts back.
TEST_F(TweenSequenceTest, IntervalsAndCallbacks) {
  float a = 0, b = 0;
  std::vector<std::string> log;
  TweenSequence seq;
  seq.Append(engine::Value(0, 1, 0.2f, [&](float v) { a = v; }).SetEase(Ease::Linear))
      .AppendCallback([&] { log.push_back("half"); })
      .AppendInterval(0.2f)
      .Append(engine::Value(0, 1, 0.2f, [&](float v) { b = v; }).SetEase(Ease::Linear))
      .Join(engine::Value(5, 6, 0.2f, [&](float) { log.push_back("joined"); }));
  Run(0.3f);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_EQ(log, std::vector<std::string>{"half"});
  Run(0.2f);
  EXPECT_NEAR(b, 0.5f, 1e-3);
  EXPECT_GT(log.size(), 1u);
  Run(0.2f);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "half"), 1);
}

// Restarting a sequence puts every part back at its start, first part winning.
TEST_F(TweenSequenceTest, RestartReturnsToStart) {
  float v = 2;
  TweenSequence seq;
  seq.Append(engine::To<float>([&] { return v; }, [&](float x) { v = x; }, 4, 0.2f))
      .Append(engine::To<float>([&] { return v; }, [&](float x) { v = x; }, 3, 0.2f));
  seq.Handle().SetAutoKill(false).SetId("Shine");
  Run(0.5f);
  EXPECT_FLOAT_EQ(v, 3);
  engine::Tweens::RestartById("Shine");
  EXPECT_FLOAT_EQ(v, 2);
  Run(0.5f);
  EXPECT_FLOAT_EQ(v, 3);
}

}  // namespace
