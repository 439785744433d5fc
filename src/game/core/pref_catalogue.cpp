/*
 * Finds the value type of a preference key from its text alone, without looking at the store.
 * CataloguedType compares the key with the literal names first, then with the known endings, then
 * with the words that a number follows, and returns at the first match. A key that matches nothing
 * gives nullopt, so a new composed key needs its fixed part added to one of the tables here.
 */
#include "game/core/pref_catalogue.h"

#include <array>

#include "game/core/pref_keys.h"

namespace game::keys {

namespace {

using engine::PreferenceType;

// The literal keys that hold something other than an int are left out and tested by name in
// CataloguedType.
constexpr std::array kIntKeys = {
    kDuzivari, kVezozur, kAddOnIncome, kFirstPlay, kMainMenuTutorialComplete1,
    kMainMenuTutorialComplete, kElephantRide, kGameStarted, kLionAdoptionTutorial,
    kGarbageCleaned, kGarbagecleaningTutorialComplete1, kGarbagecleaningTutorialComplete,
    kCharacter, kCurrentHuman, kActiveHoverboard, kHoverboardIndex, kHovering, kHoverboardOnTut,
    kHoverboardBoostTut, kHoverboardTutorialCharSelect, kReraz, kActivity, kUnlockLevel,
    kTotalLevels, kAdoptionTutorial, kGraphicsSettings, kEnironmentIndex, kNewAlertDinoMode,
    kNewAlertAnimalEscape, kElephantRideTutComplete, kRewardedPlayed, kLevelsPlayedBeforeAds,
    kAnimalEscapeModeTutComplete, kMyRewardKey, kNewRewardIndex, kShowAds, kCanShowRate,
    kAmazonAds, kTrackingSet, kCash, kDailyRewardsLastDay, kCurrentLevelID, kActualLevelID,
    kCarSkinID, kEnvironmentSkinID};

// The endings of the composed keys; all of them hold ints.
constexpr std::array<std::string_view, 16> kIntEndings = {
    "EnclosureUnlocked", "FeedingStationUnlocked", "AnimalControlUnlocked", "FeedCount",
    "PlayingCount", "SpecialInteractionCount", "AnimalControlCount", "Adopted", " GarbageAmount",
    "CleaningAlert", "Assigned", "Completed", "RewardClaimed", "AssignedEnclosure", "IsActive",
    "Complete"};

// The composed keys that start with a word and end with a number.
constexpr std::array<std::string_view, 3> kIntPrefixesBeforeNumber = {
    "Hoverboard", "UnlockedStateCharacter", "PuzzleSkinOwned"};

// The text must be longer than the ending, so "LionAdopted" matches "Adopted" but the bare
// "Adopted" does not.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

// Accepts "Hoverboard3" and "Hoverboard-1"; rejects "Hoverboard", "Hoverboard-" and
// "Hoverboard3x". The length test also guarantees that number has a front character to look at.
bool IsWordThenNumber(std::string_view key, std::string_view word) {
  if (key.size() <= word.size() || key.substr(0, word.size()) != word) return false;
  std::string_view number = key.substr(word.size());
  if (number.front() == '-') number.remove_prefix(1);
  if (number.empty()) return false;
  for (char c : number)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::optional<PreferenceType> CataloguedType(std::string_view key) {
  if (key == kCurrentZoo || key == kDailyRewardsLastClaim) return PreferenceType::String;
  if (key == kSound) return PreferenceType::Float;
  for (std::string_view literal : kIntKeys)
    if (key == literal) return PreferenceType::Int;
  for (std::string_view ending : kIntEndings)
    if (EndsWith(key, ending)) return PreferenceType::Int;
  for (std::string_view word : kIntPrefixesBeforeNumber)
    if (IsWordThenNumber(key, word)) return PreferenceType::Int;
  return std::nullopt;
}

}  // namespace game::keys
