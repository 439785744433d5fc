/*
 * Checks the easing functions and the keyed curve as plain calculations, with no world or frames.
 * A table pins each ease at its start, middle and end, and a second test compares In and Out at a
 * point away from the middle, where a wrong shape could still show. The names are then taken
 * through text and back by walking the enum, and the last test covers curves built from keys.
 */
#include <gtest/gtest.h>

#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace {

using engine::Ease;

struct EaseCase {
  Ease ease;
  float atHalf;
};

// Known values of the standard curves halfway; every curve starts at 0 and ends at 1.
TEST(EaseTest, KnownValues) {
  // In and Out of one family add up to 1 here: InCubic is 0.5 cubed, 0.125, and OutCubic 0.875.
  // Back and Elastic leave the 0 to 1 range on purpose, so results must not be clamped.
  const EaseCase cases[] = {
      {Ease::Linear, 0.5f},
      {Ease::InSine, 0.2928932f},   {Ease::OutSine, 0.7071068f},   {Ease::InOutSine, 0.5f},
      {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},        {Ease::InOutQuad, 0.5f},
      {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},      {Ease::InOutCubic, 0.5f},
      {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},     {Ease::InOutQuart, 0.5f},
      {Ease::InQuint, 0.03125f},    {Ease::OutQuint, 0.96875f},    {Ease::InOutQuint, 0.5f},
      {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},     {Ease::InOutExpo, 0.5f},
      {Ease::InCirc, 0.1339746f},   {Ease::OutCirc, 0.8660254f},   {Ease::InOutCirc, 0.5f},
      {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
      {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},   {Ease::InOutBack, 0.5f},
      {Ease::InBounce, 0.234375f},  {Ease::OutBounce, 0.765625f},  {Ease::InOutBounce, 0.5f},
  };
  for (const EaseCase& c : cases) {
    const auto name = engine::EaseName(c.ease);
    // A bare 2^(10t - 10) gives about 0.00098 at 0, well outside this tolerance, so the
    // exponential eases need exact ends.
    EXPECT_NEAR(engine::Evaluate(c.ease, 0), 0, 1e-5) << name;
    EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5) << name;
    EXPECT_NEAR(engine::Evaluate(c.ease, 1), 1, 1e-5) << name;
  }
}

// Out is the mirror of In: out(t) = 1 - in(1 - t), for a quarter-way point.
TEST(EaseTest, OutMirrorsIn) {
  // For InQuad, in(0.75) is 0.5625, so OutQuad must give 0.4375 at 0.25.
  const std::pair<Ease, Ease> pairs[] = {{Ease::InQuad, Ease::OutQuad}, {Ease::InBack, Ease::OutBack},
                                         {Ease::InBounce, Ease::OutBounce},
                                         {Ease::InElastic, Ease::OutElastic}};
  for (auto [in, out] : pairs)
    EXPECT_NEAR(engine::Evaluate(out, 0.25f), 1 - engine::Evaluate(in, 0.75f), 1e-5)
        << engine::EaseName(in);
}

// Names round-trip; a name outside the list is refused.
TEST(EaseTest, NamesRoundTrip) {
  // Relies on the enum running from 0 without gaps and ending at InOutBounce; an ease added after
  // that would go unchecked.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease);
  }
  EXPECT_FALSE(engine::EaseFromName("OutQuadd").has_value());
  EXPECT_FALSE(engine::EaseFromName("").has_value());
}

// A curve passes through its keys, holds flat outside them and bends with its tangents.
TEST(EaseTest, CurveThroughKeys) {
  const auto line = engine::AnimationCurve::Linear(0, 0, 2, 1);
  EXPECT_NEAR(line.Evaluate(1), 0.5f, 1e-6);
  EXPECT_NEAR(line.Evaluate(-1), 0, 1e-6);
  EXPECT_NEAR(line.Evaluate(3), 1, 1e-6);
  const auto s = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(s.Evaluate(0.5f), 0.5f, 1e-6);
  // The midpoint is the same on a straight line, so only this check shows the slow start.
  EXPECT_LT(s.Evaluate(0.1f), 0.1f);
  // A curve without keys evaluates to 0.
  EXPECT_FLOAT_EQ(engine::AnimationCurve().Evaluate(0.3f), 0);
}

}  // namespace
