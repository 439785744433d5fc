// The quest menu: claim and skip buttons per quest, the chest and its bar.
#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/prefs/preference_store.h"
#include "game/care/random_task_assigner.h"
#include "game/care/rewarded_task.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/on_screen_objectives_and_quest.h"
#include "game/zoo/zoo_ads.h"

namespace game {

namespace {

// Below 100 because the total is a sum of rounded float shares, and three times 100/3 need not
// come to exactly 100. With three quests, two done give about 66.7 and stay well under it.
constexpr float kChestReady = 95;

void Show(const engine::Ref<engine::Button>& button, bool state) {
  if (button) button->gameObject().SetActive(state);
}

void Show(const engine::Ref<engine::Image>& image, bool state) {
  if (image) image->gameObject().SetActive(state);
}

}  // namespace

// Reads each quest's stored flags, so a setter must have run before this for the buttons to show
// the change. It ends by refreshing the chest, which can also switch the indicators on.
void RandomTaskAssigner::SetButtonsStatus() {
  for (int slot = 0; slot < static_cast<int>(AvailableTasks.size()); ++slot) {
    RewardedTask* task = Task(slot);
    if (!task) continue;
    engine::Ref<engine::Button> skip = engine::ObjectAt(SkipTaskButton, slot);
    engine::Ref<engine::Button> claim = engine::ObjectAt(ClaimRewardButton, slot);
    engine::Ref<engine::Image> claimed = engine::ObjectAt(ClaimedImage, slot);
    auto state = [&](bool showSkip, bool showClaim, bool showClaimed) {
      Show(skip, showSkip);
      Show(claim, showClaim);
      Show(claimed, showClaimed);
    };
    // The flags add up: a claimed quest still counts as assigned and completed, so the last test
    // that holds decides what shows. Testing them in another order would bring back the skip
    // button on a finished quest. With no flag set, the slot's controls stay as they were.
    if (task->GetAssignedState()) state(true, false, false);
    if (task->GetCompletedState()) state(false, true, false);
    if (task->GetRewardClaimedState()) state(false, false, true);
  }
  CheckGemsRewardAvailable();
}

void RandomTaskAssigner::CheckGemsRewardAvailable() {
  if (GemsRewardSlider) {
    GemsRewardSlider->SetRange(0, 100);
    GemsRewardSlider->SetValue(0);
  }
  // Counting again from zero makes repeated calls harmless, as when SkipTaskWithAd reaches this
  // method twice in a row.
  GemsRewardCompletionAmount = 0;
  // The empty list gets its own case to avoid a division by zero, and then the chest stays faded.
  // Otherwise each quest weighs the same, for example 25 out of 100 with four. An empty entry
  // still takes up its share of the bar.
  const float share = AvailableTasks.empty() ? 0 : 100.0f / static_cast<float>(AvailableTasks.size());
  // Completion counts here, not the claim, so the chest can be ready while quest rewards are still
  // unclaimed.
  for (const auto& task : AvailableTasks)
    if (task && task->GetCompletedState()) GemsRewardCompletionAmount += share;
  if (GemsRewardSlider) GemsRewardSlider->SetValue(GemsRewardCompletionAmount);
  bool ready = GemsRewardCompletionAmount >= kChestReady;
  Show(ClaimGemsButton, ready);
  Show(ChestAquired, ready);
  Show(ChestFaded, !ready);
  if (ready) ActivateIndicators(true);
}

void RandomTaskAssigner::CheckAllTaskComplete() {
  // Starts false for an empty list, so having no quests is not reported as having finished them.
  // An empty entry also counts as unfinished.
  AllTasksComplete = !AvailableTasks.empty();
  for (const auto& task : AvailableTasks)
    if (!task || !task->GetCompletedState()) AllTasksComplete = false;
  if (AllTasksComplete) SendAnalytics(" All Quests Completed");
}

// Only a quest on offer can be skipped; a skip of anything else would count
// toward the chest.
void RandomTaskAssigner::SkipTaskWithAd(int index) {
  RewardedTask* task = Task(index);
  if (!task || !task->GetAssignedState() || task->GetCompletedState()) return;
  int enclosure = task->GetAssignedEnclosureNumOfTask();
  ShowMarker(index, enclosure, false);
  ActivateStation(index, enclosure, false);
  RewardedAds();
  if (OnScreen_Obj_Ques) engine::SetActive(engine::ObjectAt(OnScreen_Obj_Ques->QuestCheckbox, index), true);
  task->SetCompletedState(true);
  SetButtonsStatus();
  CheckGemsRewardAvailable();
}

// A reward pays once, and only for a quest that is done.
void RandomTaskAssigner::ClaimObjectiveCompleteReward(int index) {
  RewardedTask* task = Task(index);
  if (!task || !task->GetCompletedState() || task->GetRewardClaimedState()) return;
  // Stored before the refresh below, which reads the flag back to swap the claim button for the
  // claimed image.
  task->SetRewardClaimedState(true);
  SetButtonsStatus();
  // Comes after SetButtonsStatus, which turns the indicators on when the chest is ready; in this
  // order the switch-off has the last word.
  ActivateIndicators(false);
  if (GameProgressManager* zoo = GameProgressManager::Instance()) {
    zoo->AddCash(kQuestReward);
    engine::Log::Info("quest reward claimed: " + std::to_string(kQuestReward) + " Duzivari, balance " +
                      std::to_string(zoo->CachedDuzivari()));
  }
  SendAnalytics("Quest reward claimed");
}

// The chest pays once per batch, and only when it is ready.
void RandomTaskAssigner::ClaimGemsReward() {
  // Recomputed from the stored flags so that an old total cannot open the chest. Once a claim has
  // cleared the flags, this gives 0 and a second call stops at the next line.
  CheckGemsRewardAvailable();
  if (GemsRewardCompletionAmount < kChestReady) return;
  GameProgressManager* zoo = GameProgressManager::Instance();
  engine::SetActive(NoQuestsPanel, true);
  for (int slot = 0; slot < static_cast<int>(AvailableTasks.size()); ++slot) {
    RewardedTask* task = Task(slot);
    if (!task) continue;
    // Quest rewards not yet collected are paid along with the chest: with three quests done and
    // one claimed, two more rewards are added. The claimed flag has to be read before the lines
    // below clear it.
    if (!task->GetRewardClaimedState() && zoo) zoo->AddCash(kQuestReward);
    task->SetAssignedState(false);
    task->SetCompletedState(false);
    task->SetRewardClaimedState(false);
    Show(engine::ObjectAt(ClaimRewardButton, slot), false);
    DeactivateSingleTask(slot);
  }
  if (zoo) zoo->AddGems(kChestGems);
  engine::PreferenceStore::Current().SetInt(QuestPref, 0);
  Initialize();
  GemsRewardCompletionAmount = 0;
  if (GemsRewardSlider) GemsRewardSlider->SetValue(0);
  if (OnScreen_Obj_Ques)
    for (const auto& line : OnScreen_Obj_Ques->Quests) engine::SetActive(line, false);
  SendAnalytics("Gems Reward Claimed");
  ShowAd();
}

void RandomTaskAssigner::ShowAd() { ZooAds::RequestInterstitial("No Ads"); }
void RandomTaskAssigner::RewardedAds() { ZooAds::RequestRewarded("no ads"); }

}  // namespace game
