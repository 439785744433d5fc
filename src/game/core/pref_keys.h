// Every preference key of the game in one place: literal keys as constants,
// composed keys as functions. Composed keys are plain concatenations without
// separators, ints in decimal, exactly as stored progress expects.
#pragma once

#include <string>
#include <string_view>

namespace game::keys {

// Zoo.
inline constexpr std::string_view kDuzivari = "Duzivari";
inline constexpr std::string_view kVezozur = "Vezozur";
inline constexpr std::string_view kAddOnIncome = "AddOnIncome";
inline constexpr std::string_view kFirstPlay = "FirstPlay";
inline constexpr std::string_view kCurrentZoo = "CurrentZoo";
inline constexpr std::string_view kMainMenuTutorialComplete1 = "MainMenuTutorialComplete1";
inline constexpr std::string_view kMainMenuTutorialComplete = "MainMenuTutorialComplete";
inline constexpr std::string_view kElephantRide = "ElephantRide";
inline constexpr std::string_view kGameStarted = "GameStarted";

// Enclosures and animals.
inline constexpr std::string_view kLionAdoptionTutorial = "LionAdoptionTutorial";

// Care activities.
inline constexpr std::string_view kGarbageCleaned = "GarbageCleaned";
inline constexpr std::string_view kGarbagecleaningTutorialComplete1 =
    "GarbagecleaningTutorialComplete1";
inline constexpr std::string_view kGarbagecleaningTutorialComplete =
    "GarbagecleaningTutorialComplete";

// Player, forms and customization.
inline constexpr std::string_view kCharacter = "Character";
inline constexpr std::string_view kCurrentHuman = "CurrentHuman";
inline constexpr std::string_view kActiveHoverboard = "ActiveHoverboard";
inline constexpr std::string_view kHoverboardIndex = "hoverboardIndex";
inline constexpr std::string_view kHovering = "Hovering";
inline constexpr std::string_view kHoverboardOnTut = "HoverboardOnTut";
inline constexpr std::string_view kHoverboardBoostTut = "HoverboardBoostTut";
inline constexpr std::string_view kHoverboardTutorialCharSelect = "HoverboardTutorialCharSelect";
inline constexpr std::string_view kReraz = "Reraz";

// Framework, front end, puzzle, rewards and services.
inline constexpr std::string_view kActivity = "Activity";
inline constexpr std::string_view kUnlockLevel = "UnlockLevel";
inline constexpr std::string_view kTotalLevels = "TotalLevels";
inline constexpr std::string_view kAdoptionTutorial = "AdoptionTutorial";
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kGraphicsSettings = "GraphicsSettings";
inline constexpr int kGraphicsSettingsDefault = 1;
inline constexpr std::string_view kEnironmentIndex = "EnironmentIndex";
inline constexpr std::string_view kNewAlertDinoMode = "NewAlertDinoMode";
inline constexpr std::string_view kNewAlertAnimalEscape = "NewAlertAnimalEscape";
inline constexpr std::string_view kElephantRideTutComplete = "ElephantRideTutComplete";
inline constexpr std::string_view kRewardedPlayed = "RewardedPlayed";
inline constexpr std::string_view kLevelsPlayedBeforeAds = "LevelsPlayedBeforeAds";
inline constexpr std::string_view kAnimalEscapeModeTutComplete = "AnimalEscapeModeTutComplete";
inline constexpr std::string_view kMyRewardKey = "MY_REWARD_KEY";
inline constexpr std::string_view kNewRewardIndex = "NewRewardIndex";
// The daily calendar's own state: the last day claimed and when (Unix seconds).
inline constexpr std::string_view kDailyRewardsLastDay = "DailyRewardsLastDay";
inline constexpr std::string_view kDailyRewardsLastClaim = "DailyRewardsLastClaim";
inline constexpr std::string_view kShowAds = "Show_Ads";
inline constexpr std::string_view kCanShowRate = "CanShowRate";
inline constexpr std::string_view kAmazonAds = "AmazonAds";
inline constexpr std::string_view kTrackingSet = "TrackingSet";
inline constexpr std::string_view kCash = "Cash";

// Animal escape puzzle settings.
inline constexpr std::string_view kCurrentLevelID = "CurrentLevelID";
inline constexpr std::string_view kActualLevelID = "ActualLevelID";
inline constexpr std::string_view kCarSkinID = "CarSkinID";
inline constexpr std::string_view kEnvironmentSkinID = "EnvironmentSkinID";

// Joins parts into one key: text as it is, ints in decimal, no separators.
std::string Compose(std::string_view a, std::string_view b);
std::string Compose(std::string_view a, int b);

// Checkpoint complete: Name + ChapterNum + CheckpointNum.
std::string Checkpoint(std::string_view name, int chapterNum, int checkpointNum);
// Objective complete: ChapterNumber + ObjectivePref + objective index.
std::string Objective(int chapterNumber, std::string_view objectivePref, int index);
// Guide events.
std::string GuideEventIsActive(std::string_view eventName);
std::string GuideEventComplete(std::string_view eventName);

// Enclosures (prefix: the enclosure's AnimalName).
std::string EnclosureUnlocked(std::string_view animalName);
// A bought puzzle skin: "PuzzleSkinOwned" + product id.
std::string PuzzleSkinOwned(int productId);
std::string FeedingStationUnlocked(std::string_view animalName);
std::string AnimalControlUnlocked(std::string_view animalName);
std::string FeedCount(std::string_view animalName);
std::string PlayingCount(std::string_view animalName);
std::string SpecialInteractionCount(std::string_view animalName);
std::string AnimalControlCount(std::string_view animalName);
// Animal adopted: AnimalBreed + Name + "Adopted".
std::string AnimalAdopted(std::string_view animalBreed, std::string_view name);

// Care activities.
std::string GarbageAmount(std::string_view enclosureTitle);  // note the blank
std::string CleaningAlert(std::string_view enclosureTitle);
std::string TaskAssigned(std::string_view taskName);
std::string TaskCompleted(std::string_view taskName);
std::string TaskRewardClaimed(std::string_view taskName);
std::string TaskAssignedEnclosure(std::string_view taskName);

// Player and customization.
std::string Hoverboard(int index);
std::string Ride(std::string_view animalName);
std::string UnlockedStateCharacter(int characterId);
std::string ItemPurchased(std::string_view itemName, int itemId);
std::string ItemEquipped(std::string_view itemName, int character, int itemId);

}  // namespace game::keys
