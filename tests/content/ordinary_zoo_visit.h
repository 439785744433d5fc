// For scenarios played in the ordinary zoo on a later visit, with its story
// already seen: the zoo loaded, started and built without a data error.
#pragma once

#include <gtest/gtest.h>

#include "content/scene_registry.h"
#include "content/story_seen.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/zoo/game_progress_manager.h"
#include "support/game_fixture.h"

namespace content_testing {

class OrdinaryZooVisit : public testing_support::GameTest {
 protected:
  void SetUp() override {
    content::RegisterScenes(world.Scenes());
    prefs.SetInt("FirstPlay", 1);
    MarkStorySeen(prefs);
    engine::LogCapture log;
    ASSERT_TRUE(world.Scenes().LoadScene("Gameplay"));
    ASSERT_TRUE(RunUntil(240, [&] { return log.Contains("zoo 'Simple' started"); }));
    EXPECT_EQ(world.Scenes().GetSceneByName("Gameplay")->DataErrorCount(), 0);
    zoo = world.FindObjectOfType<game::GameProgressManager>();
    keeper = world.Find("Keeper");
  }

  game::GameProgressManager* zoo = nullptr;
  engine::GameObject* keeper = nullptr;
};

}  // namespace content_testing
