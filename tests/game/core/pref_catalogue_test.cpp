// The catalogue's value types, for the keys a player might set by hand.
#include "game/core/pref_catalogue.h"

#include <gtest/gtest.h>

#include "game/core/pref_keys.h"

namespace {

using engine::PreferenceType;
using game::keys::CataloguedType;

// Looks up keys in the preference catalogue and compares the type it reports. Composed keys come
// from the same functions that build them elsewhere, so the lookup has to recognise a key with
// free text or a number inside it. A key outside the catalogue yields no type.
TEST(PrefCatalogue, GivesTheTypeOfLiteralAndComposedKeys) {
  struct Case {
    std::string key;
    std::optional<PreferenceType> type;
  };
  const Case cases[] = {
      {"Duzivari", PreferenceType::Int},
      {"Sound", PreferenceType::Float},
      {"CurrentZoo", PreferenceType::String},
      {"GraphicsSettings", PreferenceType::Int},
      {game::keys::EnclosureUnlocked("Lion"), PreferenceType::Int},
      {game::keys::AnimalAdopted("Lion", "Simba"), PreferenceType::Int},
      {game::keys::GarbageAmount("Lion Enclosure"), PreferenceType::Int},
      {game::keys::TaskAssignedEnclosure("FeedLion"), PreferenceType::Int},
      {game::keys::Hoverboard(3), PreferenceType::Int},
      {game::keys::UnlockedStateCharacter(12), PreferenceType::Int},
      {"CurrentLevelID", PreferenceType::Int},
      {"EnvironmentSkinID", PreferenceType::Int},
      {game::keys::PuzzleSkinOwned(11), PreferenceType::Int},
      {"HoverboardX", std::nullopt},
      {"SomeSceneKey", std::nullopt},
      {"Adopted", std::nullopt},  // an ending alone is no composed key
  };
  // Hoverboard(3) is known but "HoverboardX" is not: the prefix alone is not enough.
  for (const Case& c : cases) EXPECT_EQ(CataloguedType(c.key), c.type) << c.key;
}

}  // namespace
