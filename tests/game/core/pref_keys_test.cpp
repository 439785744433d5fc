// Keys are composed exactly as stored progress expects.
#include "game/core/pref_keys.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// Pins the exact text of composed preference keys. Stored progress is found again only by the same
// text, so changing any of these strings would lose it for existing players.
TEST(PrefKeys, ComposedKeysHaveNoSeparators) {
  EXPECT_EQ(keys::Checkpoint("Zoo", 1, 12), "Zoo112");
  // Joining without separators lets different numbers meet: 1 with 12 and 11 with 2 both give
  // "Zoo112".
  EXPECT_EQ(keys::Checkpoint("Zoo", 1, 12), keys::Checkpoint("Zoo", 11, 2));
  EXPECT_EQ(keys::Objective(0, "Obj", 2), "0Obj2");
  // A negative number keeps its sign, so -1 and 0 give "-10".
  EXPECT_EQ(keys::Checkpoint("Zoo", -1, 0), "Zoo-10");
}

struct KeyCase {
  std::string actual;
  std::string expected;
};

TEST(PrefKeys, CatalogueOfComposedKeys) {
  // GarbageAmount has a space before its ending, while CleaningAlert does not. In "HatEquipped24"
  // the 2 and the 4 are separate arguments.
  const KeyCase cases[] = {
      {keys::EnclosureUnlocked("Lion"), "LionEnclosureUnlocked"},
      {keys::FeedingStationUnlocked("Lion"), "LionFeedingStationUnlocked"},
      {keys::AnimalControlUnlocked("Lion"), "LionAnimalControlUnlocked"},
      {keys::FeedCount("Lion"), "LionFeedCount"},
      {keys::AnimalAdopted("Lion", "Leo"), "LionLeoAdopted"},
      {keys::GarbageAmount("Lions"), "Lions GarbageAmount"},
      {keys::CleaningAlert("Lions"), "LionsCleaningAlert"},
      {keys::TaskAssignedEnclosure("Feed"), "FeedAssignedEnclosure"},
      {keys::Hoverboard(3), "Hoverboard3"},
      {keys::Ride("Elephant"), "RideElephant"},
      {keys::UnlockedStateCharacter(1), "UnlockedStateCharacter1"},
      {keys::ItemPurchased("Hat", 4), "HatPurchased4"},
      {keys::ItemEquipped("Hat", 2, 4), "HatEquipped24"},
      {keys::GuideEventIsActive("Map"), "MapIsActive"},
      {keys::GuideEventComplete("Map"), "MapComplete"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
