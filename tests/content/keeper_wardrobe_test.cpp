// The keeper in the zoo wears what the wardrobe has on: a worn hoodie shows on
// the body and on both arms (so its sleeves swing with them), an item not worn
// does not show.
#include <gtest/gtest.h>

#include "content/scene_registry.h"
#include "content/story_seen.h"
#include "engine/core/world.h"
#include "support/game_fixture.h"

namespace {

class KeeperWardrobeTest : public testing_support::GameTest {};

TEST_F(KeeperWardrobeTest, AWornHoodieShowsOnTheBodyAndBothArms) {
  content_testing::MarkStorySeen(prefs);
  prefs.SetInt("Character", 0);
  prefs.SetInt("FTopHoodieEquipped02", 1);
  content::RegisterScenes(world.Scenes());
  ASSERT_TRUE(world.Scenes().LoadScene("Gameplay"));
  RunFrames(3);
  engine::GameObject* female = world.Find("Female");
  ASSERT_NE(female, nullptr);
  int hoodies = 0, tees = 0;
  for (engine::Transform* t : female->GetComponentsInChildren<engine::Transform>(true)) {
    if (!t->gameObject().ActiveInHierarchy()) continue;
    hoodies += t->gameObject().Name() == "FTopHoodie";
    tees += t->gameObject().Name() == "FTopTee";
  }
  EXPECT_EQ(hoodies, 3) << "body and two sleeves";
  EXPECT_EQ(tees, 0);
}

}  // namespace
