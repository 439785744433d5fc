/*
 * Pins down the conventions that the rotation, vector and scalar functions share: angles in
 * degrees, y up, z forward, x right, and a positive turn about up going from forward to right.
 * Rotations are judged by what they do to a vector or by the angle between them, not by their
 * components, since a quaternion and its negative are the same rotation. The tables run one check
 * over many inputs, and the remaining tests cover limits such as zero vectors, overshoot and zero
 * time. No state is shared, so the tests can run in any order.
 */
#include "engine/math/rotation.h"

#include <gtest/gtest.h>

#include "engine/math/scalar.h"

using namespace engine;

namespace {

// Compares each component on its own with an absolute tolerance, so a failure names the axis that
// is off.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Rotation, PositiveTurnAboutUpTakesForwardTowardRight) {
  ExpectNear(Euler(0, 90, 0) * Vectors::forward, Vectors::right);
  ExpectNear(AngleAxis(90, Vectors::up) * Vectors::forward, Vectors::right);
}

// In a product the rightmost rotation acts first, so the expected value turns 45 about z, then 30
// about x, then 60 about y.
TEST(Rotation, EulerAppliesZThenXThenY) {
  Quaternion q = Euler(30, 60, 45);
  Quaternion expected = AngleAxis(60, Vectors::up) * AngleAxis(30, Vectors::right) *
                        AngleAxis(45, Vectors::forward);
  EXPECT_NEAR(Angle(q, expected), 0.0f, 1e-3f);
}

struct EulerCase {
  Vector3 in;
  Vector3 out;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

// Negative angles come back with a full turn added, as -90 becomes 270. The x angles in the table
// stay well away from 90 degrees up or down, where the same rotation has more than one set of
// angles.
TEST_P(EulerRoundTrip, ReadsBackInZeroTo360) {
  ExpectNear(EulerAngles(Euler(GetParam().in)), GetParam().out, 2e-2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}},
                                           EulerCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerCase{{0, -90, 0}, {0, 270, 0}},
                                           EulerCase{{0, 190, 0}, {0, 190, 0}},
                                           EulerCase{{-40, 0, 0}, {320, 0, 0}},
                                           EulerCase{{50, 300, 10}, {50, 300, 10}},
                                           EulerCase{{0, 0, -30}, {0, 0, 330}}));

// The direction need not have unit length. A zero direction gives no facing at all and yields the
// identity, while straight up is parallel to the up vector and so needs another way to find the
// sideways axis.
TEST(Rotation, LookRotationFacesForwardAndKeepsUp) {
  Quaternion q = LookRotation({1, 0, 1});
  ExpectNear(q * Vectors::forward, Normalized(Vector3{1, 0, 1}));
  ExpectNear(q * Vectors::up, Vectors::up);
  EXPECT_NEAR(EulerAngles(q).y, 45.0f, 1e-3f);
  EXPECT_NEAR(Angle(LookRotation(Vectors::zero), Rotations::identity), 0.0f, 1e-4f);
  // Straight up still gives a valid rotation facing up.
  ExpectNear(LookRotation(Vectors::up) * Vectors::forward, Vectors::up);
}

TEST(Rotation, SlerpAndAngle) {
  Quaternion a = Euler(0, 0, 0), b = Euler(0, 90, 0);
  EXPECT_NEAR(Angle(a, b), 90.0f, 1e-3f);
  EXPECT_NEAR(EulerAngles(Slerp(a, b, 0.5f)).y, 45.0f, 1e-3f);
  EXPECT_NEAR(Angle(Slerp(a, b, 2.0f), b), 0.0f, 1e-3f);  // clamped
  // The last argument is the largest turn in degrees, so 30 of the 90 degrees are covered.
  EXPECT_NEAR(Angle(RotateTowards(a, b, 30), Euler(0, 30, 0)), 0.0f, 1e-3f);
}

// Heading is signed, so a turn of 190 reads as -170. The angle to a zero vector is exactly 0
// rather than not a number.
TEST(Vector, HeadingSignedAngleAndAngle) {
  EXPECT_NEAR(Heading(Euler(0, 190, 0) * Vectors::forward), -170.0f, 1e-3f);
  EXPECT_NEAR(Heading(Vectors::right), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vectors::forward, Vectors::right, Vectors::up), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vectors::forward, Vectors::left, Vectors::up), -90.0f, 1e-4f);
  EXPECT_NEAR(Angle(Vectors::forward, Vectors::back), 180.0f, 1e-3f);
  EXPECT_EQ(Angle(Vectors::zero, Vectors::forward), 0.0f);
}

struct DeltaCase {
  float current, target, expected;
};
class DeltaAngleCases : public ::testing::TestWithParam<DeltaCase> {};
// The result is target minus current, brought to the shorter way round: 350 to 10 is +20, not
// -340. Exactly half a turn stays +180, and whole turns drop out, so 1080 to 90 is 90.
TEST_P(DeltaAngleCases, ShortestWay) {
  EXPECT_NEAR(DeltaAngle(GetParam().current, GetParam().target), GetParam().expected, 1e-4f);
}
INSTANTIATE_TEST_SUITE_P(Cases, DeltaAngleCases,
                         ::testing::Values(DeltaCase{0, 190, -170}, DeltaCase{10, 350, -20},
                                           DeltaCase{350, 10, 20}, DeltaCase{0, 180, 180},
                                           DeltaCase{-90, 270, 0}, DeltaCase{1080, 90, 90}));

// Lerp holds its fraction between 0 and 1. MoveTowards stops at the target: 9 plus a step of 3
// gives 10, not 12.
TEST(Scalar, LerpMoveTowardsApproximately) {
  EXPECT_EQ(Lerp(0, 10, 1.5f), 10.0f);
  EXPECT_EQ(Lerp(0, 10, -1), 0.0f);
  EXPECT_EQ(MoveTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(MoveTowards(9, 10, 3), 10.0f);
  EXPECT_EQ(MoveTowards(Vector3{0, 0, 0}, Vector3{0, 0, 10}, 4), (Vector3{0, 0, 4}));
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Approximately(0.0f, 0.0f));
  EXPECT_EQ(WrapAngle(190), -170.0f);
  EXPECT_EQ(WrapAngle360(-90), 270.0f);
}

// A frame of zero length must leave both value and velocity alone; dividing by that time would
// turn them into not a number, and the velocity is carried into the next call.
TEST(Scalar, SmoothDampWithoutTimeStaysPut) {
  float velocity = 0;
  EXPECT_EQ(SmoothDamp(3, 3, velocity, 0.2f, 0), 3.0f);
  EXPECT_EQ(velocity, 0.0f);
  EXPECT_GT(SmoothDamp(0, 10, velocity, 0.2f, 0.1f), 0.0f);
}

// What is left of the distance shrinks by exp(-rate * time), so two half steps multiply to the
// same factor as one whole step: exp(-0.25) twice is exp(-0.5), which brings 0 to about 3.93 of
// 10.
TEST(Scalar, DampIsFrameRateIndependent) {
  float once = Damp(0, 10, 5, 0.1f);
  float twice = Damp(Damp(0, 10, 5, 0.05f), 10, 5, 0.05f);
  EXPECT_NEAR(once, twice, 1e-4f);
  EXPECT_NEAR(once, 10 * (1 - std::exp(-0.5f)), 1e-4f);
}

}  // namespace
