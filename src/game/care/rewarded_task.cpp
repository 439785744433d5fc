/*
 * Turns each quest flag into a stored 1 or 0 and reads it back on demand, so the preference store,
 * not the object, is what callers share.
 */
#include "game/care/rewarded_task.h"

#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"

namespace game {

namespace {

// Only a stored 1 means true. The setters write the store alone, so the public bool follows at the
// next getter call.
bool ReadFlag(const std::string& key, bool& cache) {
  cache = Store().GetInt(key) == 1;
  return cache;
}

}  // namespace

void RewardedTask::Start() {
  GetAssignedState();
  GetCompletedState();
  GetRewardClaimedState();
}

bool RewardedTask::GetAssignedState() { return ReadFlag(keys::TaskAssigned(TaskName), Assigned); }
bool RewardedTask::GetCompletedState() { return ReadFlag(keys::TaskCompleted(TaskName), Completed); }
bool RewardedTask::GetRewardClaimedState() { return ReadFlag(keys::TaskRewardClaimed(TaskName), RewardClaimed); }

void RewardedTask::SetAssignedState(bool state) { Store().SetInt(keys::TaskAssigned(TaskName), state ? 1 : 0); }
void RewardedTask::SetCompletedState(bool state) { Store().SetInt(keys::TaskCompleted(TaskName), state ? 1 : 0); }
void RewardedTask::SetRewardClaimedState(bool state) {
  Store().SetInt(keys::TaskRewardClaimed(TaskName), state ? 1 : 0);
}

void RewardedTask::SetAssignedEnclosureNumOfTask(int num) {
  Store().SetInt(keys::TaskAssignedEnclosure(TaskName), num);
}

// An enclosure number of 0 can also mean that none was stored, so check the assigned flag before
// trusting it.
int RewardedTask::GetAssignedEnclosureNumOfTask() const {
  return Store().GetInt(keys::TaskAssignedEnclosure(TaskName));
}

}  // namespace game
