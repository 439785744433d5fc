// RandomTaskAssigner: the zoo's three side quests (feed, clean, shower one
// enclosure). Initialize sets up a batch and assigns the quests 45 s apart to
// random eligible enclosures; the activities report completion with their
// enclosure's index; the quest menu claims rewards, skips a quest for a
// rewarded ad and claims the chest once all three are done. Search and
// completion: random_task_search.cpp; the menu: random_task_menu.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Button;
class Image;
class Scene;
class Slider;
class Text;
}  // namespace engine

namespace game {

class AnimalEnlosureObjects;
class OnScreenObjectivesAndQuest;
class RewardedTask;

class RandomTaskAssigner : public engine::Component {
 public:
  using Object = engine::Ref<engine::GameObject>;
  enum Slot { kFeeding = 0, kCleaning = 1, kShowering = 2, kSlots = 3 };
  static constexpr float kAssignGap = 45;
  static constexpr int kQuestReward = 100;
  static constexpr int kChestGems = 10;

  std::string QuestPref;
  std::vector<engine::Ref<AnimalEnlosureObjects>> AnimalEnclosures;
  std::vector<engine::Ref<RewardedTask>> AvailableTasks;  // by slot
  int TaskLimit = 3;
  float TaskAssignTime = kAssignGap;
  std::vector<Object> Indicators;
  std::vector<Object> FeedingHUDs, CleaningHUDs, ShoweringHUDs;  // one per enclosure
  engine::Ref<OnScreenObjectivesAndQuest> OnScreen_Obj_Ques;
  Object ObjectiveCompletePopupPanel;
  std::vector<engine::Ref<engine::Text>> ObjectivesText;
  std::vector<engine::Ref<engine::Button>> SkipTaskButton, ClaimRewardButton;
  std::vector<engine::Ref<engine::Image>> ClaimedImage;
  engine::Ref<engine::Slider> GemsRewardSlider;
  engine::Ref<engine::Image> ChestFaded, ChestAquired;
  engine::Ref<engine::Button> ClaimGemsButton, ClosePanelButton, QuestsShowButton;
  Object NoQuestsPanel;

  void Start() override;

  void Initialize();
  void SearchFeedingToActivate() { Search(kFeeding); }
  void SearchCleaningToActivate() { Search(kCleaning); }
  void SearchShoweringToActivate() { Search(kShowering); }
  void FeedingstationTaskComplete(int enclosureNum) { TaskComplete(kFeeding, enclosureNum); }
  void CleaningEnclosureTaskComplete(int enclosureNum) { TaskComplete(kCleaning, enclosureNum); }
  void ShoweringTaskComplete(int enclosureNum) { TaskComplete(kShowering, enclosureNum); }
  void SkipTaskWithAd(int index);
  void ClaimObjectiveCompleteReward(int index);
  void ClaimGemsReward();
  void CheckAllTaskComplete();
  void SetButtonsStatus();
  void CheckGemsRewardAvailable();
  std::string AssignObjectiveText(int slot) const;
  void DeactivateSingleTask(int slot);
  void ActivateIndicators(bool state);
  void ShowAd();
  void RewardedAds();

  float ChestProgress() const { return GemsRewardCompletionAmount; }
  int AssignedCount() const { return AssignedTaskCount; }

  // HUD and marker lists shorter than the enclosures, or fewer than three
  // quests, are refused when the scene is built.
  bool ValidateSceneData(engine::Scene& scene) const override;

 private:
  engine::Routine SetUp();
  engine::Routine AssignOneByOne(float gap);
  void Search(int slot);
  void TaskComplete(int slot, int enclosureNum);
  bool Eligible(int slot, const AnimalEnlosureObjects& enclosure) const;
  void AssignTo(int slot, int enclosure);
  void RestoreAssigned(int slot);
  void ShowQuestLine(int slot, bool completed);
  void ShowPopup();
  RewardedTask* Task(int slot) const;
  // The quest's stored enclosure, or -1 (with a log line) when it lies beyond the lists.
  int StoredEnclosure(int slot) const;
  const std::vector<Object>& Markers(int slot) const;
  void ShowMarker(int slot, int enclosure, bool state);
  void ActivateStation(int slot, int enclosure, bool state);
  void SendAnalytics(const std::string& event) const;

  int AssignedTaskCount = 0;
  int LastKnownEnclosure[kSlots] = {0, 0, 0};
  float GemsRewardCompletionAmount = 0;
  bool AllTasksComplete = false;
  engine::RoutineHandle setUpRoutine_, assignRoutine_;
};

}  // namespace game
