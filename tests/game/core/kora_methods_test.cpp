// The framework helpers on the game's numbers: damping, flat look-at, the
// nearest of a list (first of equals wins), and the range record.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "game/player/align.h"
#include "game/core/kora_methods.h"
#include "game/player/min_max.h"
#include "support/world_fixture.h"

namespace {

using engine::Vector3;
using game::KoraMethods;

// Checks the static math helpers against hand-computed values, then the range record and the align
// component that build on the same engine types. Objects come from the world fixture, so
// transforms and frame time are real engine state. The tests share nothing with each other. Float
// results are compared within tolerances, while the nearest-item lookups are compared by address.
class KoraMethodsTest : public testing_support::WorldTest {};

TEST_F(KoraMethodsTest, DampIsTheExponentialApproach) {
  // Rate 2 times 0.5 s gives exponent 1, so the value covers 1 - 1/e of the way from 0 to 10,
  // about 6.3212.
  EXPECT_NEAR(KoraMethods::Damp(0.0f, 10.0f, 2, 0.5f), 10 * (1 - std::exp(-1.0f)), 1e-4f);
  // With no time elapsed the factor is 0 and the start value comes back unchanged.
  EXPECT_FLOAT_EQ(KoraMethods::Damp(3.0f, 10.0f, 2, 0), 3);
  Vector3 v = KoraMethods::Damp(Vector3(0, 0, 0), Vector3(10, -10, 0), 2, 0.5f);
  EXPECT_NEAR(v.x, 6.3212f, 1e-3f);
  EXPECT_NEAR(v.y, -6.3212f, 1e-3f);
}

TEST_F(KoraMethodsTest, LookAtTurnsAboutTheVerticalOnly) {
  engine::GameObject& t = Create("T");
  t.transform().SetPosition({0, 0, 0});
  KoraMethods::LookAt(Vector3(10, 30, 10), t.transform());  // far above, to the front right
  // Only x and z count: equal offsets of 10 give a 45 degree heading, and the height of 30 must
  // not tilt the up axis.
  EXPECT_NEAR(engine::WrapAngle(t.transform().EulerAngles().y), 45, 1e-3f);
  EXPECT_NEAR(t.transform().Up().y, 1, 1e-5f);
  // The flat direction has zero length here, so normalizing it carelessly would put NaN in the
  // rotation.
  KoraMethods::LookAt(Vector3(0, 5, 0), t.transform());  // straight above: no heading
  EXPECT_TRUE(std::isfinite(t.transform().Rotation().w));
}

TEST_F(KoraMethodsTest, SmoothLookAtApproachesByFrameTime) {
  engine::GameObject& t = Create("T");
  // This frame sets the delta time of 0.1 s that the smoothed overload reads; with speed 5 the
  // exponent is 0.5 and the turn about -35.4 degrees.
  RunFrames(1, 0.1f);
  KoraMethods::LookAt(Vector3(-10, 0, 0), t.transform(), 5);  // -90 degrees, factor 1 - e^-0.5
  EXPECT_NEAR(engine::WrapAngle(t.transform().EulerAngles().y), -90 * (1 - std::exp(-0.5f)), 0.5f);
}

TEST_F(KoraMethodsTest, ClosestIsStrictlyNearerFirstOfEquals) {
  engine::Transform& a = Create("A").transform();
  engine::Transform& b = Create("B").transform();
  engine::Transform& c = Create("C").transform();
  a.SetPosition({2, 0, 0});
  b.SetPosition({-2, 0, 0});
  c.SetPosition({5, 0, 0});
  using List = std::vector<engine::Transform*>;
  // The points a and b are both 2 away, so list order decides; the next line swaps them and gets
  // b.
  EXPECT_EQ(KoraMethods::GetClosestTranfrom(List{&c, &a, &b}, Vector3(0, 0, 0)), &a);
  EXPECT_EQ(KoraMethods::GetClosestTranfrom(List{&b, &a}, Vector3(0, 0, 0)), &b);
  // This overload measures from a transform, and c is at distance 0 from itself: the reference is
  // not skipped.
  EXPECT_EQ(KoraMethods::GetClosestTranfrom(List{&a, &b, &c}, c), &c);
  EXPECT_EQ(KoraMethods::GetClosestTranfrom(List{}, Vector3(0, 0, 0)), nullptr);
}

TEST_F(KoraMethodsTest, BoolConditionAndMinMax) {
  EXPECT_EQ(KoraMethods::BoolCondition(true, 1, 2), 1);
  EXPECT_EQ(KoraMethods::BoolCondition(false, 1, 2), 2);
  game::MinMax range{2, 5};
  EXPECT_FLOAT_EQ(range.Clamp(9), 5);
  EXPECT_FLOAT_EQ(range.Clamp(-1), 2);
  EXPECT_FLOAT_EQ(range.Clamp(3), 3);
  for (int i = 0; i < 50; ++i) {
    float r = range.RandomValue();
    EXPECT_GE(r, 2);
    EXPECT_LE(r, 5);
  }
}

TEST_F(KoraMethodsTest, AlignSnapsAndUnParentKeepsThePlace) {
  engine::GameObject& parent = Create("Hand");
  parent.transform().SetPosition({1, 2, 3});
  parent.transform().SetRotation(engine::Euler(0, 90, 0));
  engine::GameObject& prop = Create("Prop", &parent.transform());
  engine::GameObject& spot = Create("Spot");
  spot.transform().SetPosition({4, 0, 4});
  spot.transform().SetRotation(engine::Euler(0, 45, 0));
  auto* align = prop.AddComponent<game::Align>();
  align->AlignTransform(spot.transform());
  EXPECT_NEAR(engine::Distance(prop.transform().Position(), {4, 0, 4}), 0, 1e-4f);
  EXPECT_NEAR(engine::Angle(prop.transform().Rotation(), spot.transform().Rotation()), 0, 0.05f);
  align->UnParent();
  EXPECT_EQ(prop.transform().Parent(), nullptr);
  EXPECT_NEAR(engine::Distance(prop.transform().Position(), {4, 0, 4}), 0, 1e-4f);
  // Detaching keeps the world position but resets the rotation to identity, so the 45 degrees
  // taken from the spot are gone.
  EXPECT_NEAR(engine::Angle(prop.transform().Rotation(), engine::Rotations::identity), 0, 0.05f);
}

}  // namespace
