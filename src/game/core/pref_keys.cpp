/*
 * Builds the composed preference keys by joining fixed words with names and decimal numbers. The
 * named functions all go through Compose, which returns a new string and does not touch the store.
 * Progress is saved under these exact texts, so changing a word or the order of parts cuts off the
 * values already stored. Many of the fixed words are repeated in the tables of pref_catalogue.cpp
 * and must be changed in both places.
 */
#include "game/core/pref_keys.h"

namespace game::keys {

std::string Compose(std::string_view a, std::string_view b) {
  std::string key(a);
  key += b;
  return key;
}

// The number becomes a string, so this call picks the text overload and does not recurse.
std::string Compose(std::string_view a, int b) { return Compose(a, std::to_string(b)); }

std::string PuzzleSkinOwned(int productId) { return Compose("PuzzleSkinOwned", productId); }

// ("Gate", 2, 5) gives "Gate25". The inner string lives until the outer call returns, so viewing
// it is fine.
std::string Checkpoint(std::string_view name, int chapterNum, int checkpointNum) {
  return Compose(Compose(name, chapterNum), checkpointNum);
}

// The number leads here, so it is turned into text first: (3, "Feed", 0) gives "3Feed0".
std::string Objective(int chapterNumber, std::string_view objectivePref, int index) {
  return Compose(Compose(std::to_string(chapterNumber), objectivePref), index);
}

std::string GuideEventIsActive(std::string_view eventName) { return Compose(eventName, "IsActive"); }
std::string GuideEventComplete(std::string_view eventName) { return Compose(eventName, "Complete"); }

std::string EnclosureUnlocked(std::string_view n) { return Compose(n, "EnclosureUnlocked"); }
std::string FeedingStationUnlocked(std::string_view n) { return Compose(n, "FeedingStationUnlocked"); }
std::string AnimalControlUnlocked(std::string_view n) { return Compose(n, "AnimalControlUnlocked"); }
std::string FeedCount(std::string_view n) { return Compose(n, "FeedCount"); }
std::string PlayingCount(std::string_view n) { return Compose(n, "PlayingCount"); }
std::string SpecialInteractionCount(std::string_view n) {
  return Compose(n, "SpecialInteractionCount");
}
std::string AnimalControlCount(std::string_view n) { return Compose(n, "AnimalControlCount"); }

std::string AnimalAdopted(std::string_view animalBreed, std::string_view name) {
  return Compose(Compose(animalBreed, name), "Adopted");
}

// The blank is part of the stored key, and the catalogue's ending has it too.
std::string GarbageAmount(std::string_view t) { return Compose(t, " GarbageAmount"); }
std::string CleaningAlert(std::string_view t) { return Compose(t, "CleaningAlert"); }
std::string TaskAssigned(std::string_view t) { return Compose(t, "Assigned"); }
std::string TaskCompleted(std::string_view t) { return Compose(t, "Completed"); }
std::string TaskRewardClaimed(std::string_view t) { return Compose(t, "RewardClaimed"); }
std::string TaskAssignedEnclosure(std::string_view t) { return Compose(t, "AssignedEnclosure"); }

std::string Hoverboard(int index) { return Compose("Hoverboard", index); }
std::string Ride(std::string_view animalName) { return Compose("Ride", animalName); }
std::string UnlockedStateCharacter(int id) { return Compose("UnlockedStateCharacter", id); }

std::string ItemPurchased(std::string_view itemName, int itemId) {
  return Compose(Compose(itemName, "Purchased"), itemId);
}

// ("Hat", 2, 7) gives "HatEquipped27": the character comes before the item id.
std::string ItemEquipped(std::string_view itemName, int character, int itemId) {
  return Compose(Compose(Compose(itemName, "Equipped"), character), itemId);
}

}  // namespace game::keys
