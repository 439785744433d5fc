// The zoo manager checks its map lists at build time: one entry per chapter,
// and in the ordinary zoo the first chapter's own entry 9.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "zoo_fixture.h"

namespace {

using testing_support::ZooTest;

struct MapCase {
  game::ZooType type;
  int entries;        // map HUDs and teleport positions kept
  int buttons;        // map buttons kept
  const char* report; // expected fragment, or "" when sound
};

class MapDataCheck : public ZooTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapDataCheck, ShortListsAreReportedByName) {
  const MapCase& c = GetParam();
  zoo->ZooType = c.type;
  zoo->MapHUDs.resize(static_cast<std::size_t>(c.entries));
  zoo->TeleportPositions.resize(static_cast<std::size_t>(c.entries));
  zoo->MapButtons.resize(static_cast<std::size_t>(c.buttons));
  engine::LogCapture log;
  engine::Scene& scene = *world.Scenes().ActiveScene();
  const bool sound = *c.report == '\0';
  EXPECT_EQ(zoo->ValidateSceneData(scene), sound);
  if (!sound) {
    EXPECT_TRUE(log.Contains(c.report)) << c.report;
  }
  EXPECT_EQ(scene.DataErrorCount() == 0, sound);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MapDataCheck,
    ::testing::Values(
        MapCase{game::ZooType::Simple, 10, 2, ""},
        MapCase{game::ZooType::Simple, 9, 2,
                "GameProgressManager 'Zoo' has 9 map HUDs; the first chapter needs entry 9"},
        MapCase{game::ZooType::Jurrasic, 2, 2, ""},
        MapCase{game::ZooType::Jurrasic, 1, 2,
                "GameProgressManager 'Zoo' has 1 teleport positions; 2 chapters need one each"},
        MapCase{game::ZooType::Simple, 10, 1,
                "GameProgressManager 'Zoo' has 1 map buttons; 2 chapters need one each"}));

}  // namespace
