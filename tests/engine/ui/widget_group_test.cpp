#include <gtest/gtest.h>

#include "engine/ui/widget_group.h"
#include "support/world_fixture.h"

namespace {

using engine::WidgetGroup;

class WidgetGroupTest : public testing_support::WorldTest {};

// The opacity of a widget is the product of the enabled groups above it.
TEST_F(WidgetGroupTest, AlphaMultipliesAncestors) {
  auto& hud = Create("HUD");
  auto& controls = Create("Controls", &hud.transform());
  auto& stick = Create("Stick", &controls.transform());
  hud.AddComponent<WidgetGroup>()->alpha = 0.5f;
  auto* inner = controls.AddComponent<WidgetGroup>();
  inner->alpha = 0.4f;
  EXPECT_FLOAT_EQ(WidgetGroup::EffectiveAlpha(stick), 0.2f);
  inner->SetEnabled(false);
  EXPECT_FLOAT_EQ(WidgetGroup::EffectiveAlpha(stick), 0.5f);
  inner->SetEnabled(true);
  inner->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(WidgetGroup::EffectiveAlpha(stick), 0.4f);
}

// Raycast blocking follows the same chain: one group that lets clicks through
// passes them for its whole subtree.
TEST_F(WidgetGroupTest, BlocksRaycastsFollowsChain) {
  auto& fader = Create("Fader");
  auto& child = Create("Black", &fader.transform());
  EXPECT_TRUE(WidgetGroup::EffectiveBlocksRaycasts(child));
  fader.AddComponent<WidgetGroup>()->blocksRaycasts = false;
  EXPECT_FALSE(WidgetGroup::EffectiveBlocksRaycasts(child));
}

}  // namespace
