// The game's clip kinds: the four tween curves, the zero-length tween that
// refuses its graph, and the subtitle clip's defaults and blending.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/text.h"
#include "game/scripting/timeline_clips.h"
#include "support/world_fixture.h"

namespace {

using game::TransformTweenBehaviour;
using Type = TransformTweenBehaviour::TweenType;

// Samples the curve a tween picks for its type, and plays whole clips through a director. CurveAt
// starts a tween on a two-second clip and evaluates the resulting curve, which lets the shape
// tests run without a world. The world tests put clips on a named track, bind a scene object under
// that name, call Play and step frames at 60 per second, then compare positions, text and alpha
// with values worked out from the clip times.
float CurveAt(Type type, float t, float startSpeed = 0, float endSpeed = 0) {
  TransformTweenBehaviour tween;
  tween.tweenType = type;
  tween.customStartingSpeed = startSpeed;
  tween.customEndingSpeed = endSpeed;
  engine::TimelineClip clip;
  clip.duration = 2;
  std::string error;
  // Has to run before the curve is read: it fills currentCurve and inverseDuration, here 1 / 2 =
  // 0.5.
  EXPECT_TRUE(tween.OnGraphStart(clip, error));
  EXPECT_FLOAT_EQ(tween.inverseDuration, 0.5f);
  return tween.currentCurve.Evaluate(t);
}

TEST(TransformTweenTest, TheFourCurvesFollowTheirHermiteShapes) {
  // Speeds are scaled by this factor to become curve tangents, so a speed of 1 gives a tangent of
  // about 1.5708.
  const float halfPi = 1.5707964f;
  for (float t : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
    const float t2 = t * t, t3 = t2 * t;
    // The part of a Hermite curve that rises from 0 to 1 with flat ends. The other terms weigh the
    // start tangent (t3 - 2 t2 + t) and the end tangent (t3 - t2). At t = 0.5 the three are 0.5,
    // 0.125 and -0.125, so Custom with speeds 0.5 and 2 gives 0.5 + 0.098 - 0.393, about 0.205.
    const float base = 3 * t2 - 2 * t3;
    EXPECT_NEAR(CurveAt(Type::Linear, t), t, 1e-5) << t;
    EXPECT_NEAR(CurveAt(Type::Deceleration, t), (t3 - 2 * t2 + t) * halfPi + base, 1e-5) << t;
    EXPECT_NEAR(CurveAt(Type::Harmonic, t), base, 1e-5) << t;
    EXPECT_NEAR(CurveAt(Type::Custom, t, 0.5f, 2),
                (t3 - 2 * t2 + t) * 0.5f * halfPi + base + (t3 - t2) * 2 * halfPi, 1e-5)
        << t;
  }
}

TEST(TransformTweenTest, CustomSpeedsOfOneGiveQuarterTurnTangents) {
  TransformTweenBehaviour tween;
  tween.tweenType = Type::Custom;
  tween.customStartingSpeed = tween.customEndingSpeed = 1;
  engine::TimelineClip clip;
  std::string error;
  ASSERT_TRUE(tween.OnGraphStart(clip, error));
  const auto& keys = tween.m_CustomCurve.Keys();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_FLOAT_EQ(keys[0].outTangent, 1.5707964f);
  // Between the two keys the shape comes from the first key's outTangent and the second key's
  // inTangent; the two outer tangents are pinned as well, this one with its sign turned.
  EXPECT_FLOAT_EQ(keys[0].inTangent, -1.5707964f);
  EXPECT_FLOAT_EQ(keys[1].inTangent, 1.5707964f);
  EXPECT_FLOAT_EQ(keys[1].outTangent, 1.5707964f);
}

class TimelineClipsTest : public testing_support::WorldTest {};

TEST_F(TimelineClipsTest, AZeroLengthTweenStopsItsGraphWithOneError) {
  auto asset = std::make_shared<engine::TimelineAsset>();
  asset->name = "Delivery";
  auto& track = asset->AddTrack<engine::ClipTrack>("Crate");
  auto tween = std::make_shared<game::TransformTweenClip>();
  track.clips = {{"drop", 0, 0, 0, 0, tween}};
  // The asset itself has a length, so the refusal comes from the clip's zero duration.
  asset->fixedDuration = 1;
  auto* director = Create("Director").AddComponent<engine::PlayableDirector>();
  director->playableAsset = asset;
  engine::LogCapture log;
  EXPECT_FALSE(director->Play());
  // Extra frames show that the error is reported once and not again on later frames.
  RunFrames(3);
  EXPECT_EQ(log.Count("A TransformTween cannot have a duration of zero."), 1);
  EXPECT_FALSE(director->IsPlaying());
}

TEST_F(TimelineClipsTest, ATweenMovesItsObjectAlongTheCurve) {
  auto& from = Create("From");
  auto& to = Create("To");
  to.transform().SetPosition({10, 0, 0});
  auto& crate = Create("Crate");
  auto asset = std::make_shared<engine::TimelineAsset>();
  auto clip = std::make_shared<game::TransformTweenClip>();
  clip->Template.startLocation = &from.transform();
  clip->Template.endLocation = &to.transform();
  clip->Template.tweenType = Type::Harmonic;
  // The clip starts at 0 and lasts one second, so 30 frames are exactly half of it.
  asset->AddTrack<engine::ClipTrack>("Crate").clips = {{"drop", 0, 1, 0, 0, clip}};
  auto* director = Create("Director").AddComponent<engine::PlayableDirector>();
  director->playableAsset = asset;
  director->Bind("Crate", &crate);
  ASSERT_TRUE(director->Play());
  RunFrames(30);
  EXPECT_NEAR(crate.transform().Position().x, 5, 1e-3) << "harmonic is half way at half time";
  RunFrames(15);
  // 45 frames put t at 0.75, where the harmonic curve is 3 * 0.5625 - 2 * 0.421875 = 0.84375, so x
  // is about 8.44.
  EXPECT_NEAR(crate.transform().Position().x, 10 * (3 * 0.5625f - 2 * 0.421875f), 1e-3);
}

TEST_F(TimelineClipsTest, SubtitlesHaveTheirDefaultsAndBlend) {
  game::SubtitleClip clip;
  EXPECT_EQ(clip.Caps(), 16u);
  EXPECT_EQ(clip.Template.fontSize, 14);
  EXPECT_EQ(clip.Template.color, (engine::Color{1, 1, 1, 1}));
  EXPECT_TRUE(clip.Template.text.empty());

  auto& panel = Create("Subtitles");
  auto* label = Create("Line", &panel.transform()).AddComponent<engine::Text>();
  // Hidden beforehand, so the clip has to show it. The track is bound to this panel and not to the
  // label, which is reached as its child.
  panel.SetActive(false);
  auto asset = std::make_shared<engine::TimelineAsset>();
  auto line = std::make_shared<game::SubtitleClip>();
  line->Template.text = "Your lion has arrived!";
  // The line runs from 0.5 s to 1.5 s with a quarter second of blending at both ends, so it is
  // fully visible from 0.75 s to 1.25 s.
  asset->AddTrack<engine::ClipTrack>("Subtitles").clips = {{"line", 0.5, 1, 0.25, 0.25, line}};
  // Longer than the clip, so at the last check the director is still inside its timeline and the
  // panel is hidden by the clip's end.
  asset->fixedDuration = 2;
  auto* director = Create("Director").AddComponent<engine::PlayableDirector>();
  director->playableAsset = asset;
  director->Bind("Subtitles", &panel);
  director->Play();
  RunFrames(40);  // 0.67 s: blending in
  ASSERT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(label->text, "Your lion has arrived!");
  EXPECT_FLOAT_EQ(label->fontSize, 14);
  // 40 frames are about 0.17 s into the 0.25 s blend, roughly two thirds of the way.
  EXPECT_GT(label->color.a, 0.5f);
  EXPECT_LT(label->color.a, 0.8f);
  RunFrames(20);  // 1.0 s: fully in
  EXPECT_FLOAT_EQ(label->color.a, 1);
  RunFrames(40);  // past the clip
  EXPECT_FALSE(panel.ActiveSelf());
}

}  // namespace
