#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget_group.h"
#include "support/world_fixture.h"

namespace {

using engine::TweenAnimation;
using engine::TweenAnimationType;

class TweenAnimationTest : public testing_support::WorldTest {
 protected:
  static constexpr float kDt = 0.02f;
  void Run(float seconds) { RunFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

  TweenAnimation* Add(engine::GameObject& go, const char* id, TweenAnimationType type,
                      float endFloat, engine::Vector3 endV3 = {}) {
    engine::World::BuildScope scope(world);
    auto* a = go.AddComponent<TweenAnimation>();
    a->id = id;
    a->animationType = type;
    a->endValueFloat = endFloat;
    a->endValueV3 = endV3;
    a->duration = 0.5f;
    a->easeType = engine::Ease::Linear;
    a->autoPlay = false;
    return a;
  }
};

// A dialogue box with "IsOpen" and "IsClose" animations: each id plays only its own.
TEST_F(TweenAnimationTest, ByIdPicksOwnAnimation) {
  auto& box = Create("DialogueBox");
  auto* group = box.AddComponent<engine::WidgetGroup>();
  group->alpha = 0;
  auto* open = Add(box, "IsOpen", TweenAnimationType::Fade, 1);
  auto* close = Add(box, "IsClose", TweenAnimationType::Fade, 0);
  int opened = 0, closed = 0;
  open->onComplete.AddListener([&] { ++opened; });
  close->onComplete.AddListener([&] { ++closed; });

  open->RestartById("IsOpen");
  Run(0.2f);
  open->CompletePlaying();  // the opening jumps to its end; the idle closing is left alone
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 0);

  open->RestartById("IsClose");
  Run(0.6f);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_EQ(closed, 1);
  open->RestartById("IsOpen");
  Run(0.2f);
  EXPECT_NEAR(group->alpha, 0.4f, 1e-4);
  open->RestartById("NoSuchId");
  EXPECT_NEAR(group->alpha, 0.4f, 1e-4);
}

// The same id on another object is not touched by an object's own by-id call.
TEST_F(TweenAnimationTest, ByIdStaysOnItsObject) {
  auto& a = Create("PopupA");
  auto& b = Create("PopupB");
  auto* ra = Add(a, "PanelIn", TweenAnimationType::LocalMove, 0, {0, 100, 0});
  Add(b, "PanelIn", TweenAnimationType::LocalMove, 0, {0, 100, 0});
  ra->RestartById("PanelIn");
  Run(0.6f);
  EXPECT_FLOAT_EQ(a.transform().LocalPosition().y, 100);
  EXPECT_FLOAT_EQ(b.transform().LocalPosition().y, 0);
  ra->RestartAllById("PanelIn");
  Run(0.6f);
  EXPECT_FLOAT_EQ(b.transform().LocalPosition().y, 100);
}

// A completed animation is kept, so it can be played backwards and again.
TEST_F(TweenAnimationTest, KeptAfterCompleting) {
  auto& panel = Create("Hint");
  auto* rect = panel.AddComponent<engine::UiRect>();
  auto* a = Add(panel, "Open", TweenAnimationType::AnchorPos, 0, {0, -200, 0});
  a->PlayForward();
  Run(0.6f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -200);
  a->PlayBackwardsById("Open");
  Run(0.6f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0);
  a->KillById("Open");
  a->RestartById("Open");
  Run(0.6f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0);
}

// An animation type that finds nothing to animate says so once and does nothing.
TEST_F(TweenAnimationTest, MissingTargetIsReported) {
  engine::LogCapture capture;
  auto& empty = Create("Bare");
  auto* a = Add(empty, "Open", TweenAnimationType::Fade, 1);
  a->Restart();
  Run(0.1f);
  EXPECT_EQ(capture.Count("TweenAnimation 'Bare'"), 1);
}

}  // namespace
