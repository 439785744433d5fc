/*
 * Switches on the mission whose LevelIndex equals the stored activity number and passes completion
 * or failure on to it. Next only stores a higher number; NextActivity must run afterwards to
 * switch missions.
 */
#include "game/scripting/activity_manager.h"

#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/scripting/activity.h"

namespace game {

void ActivityManager::Awake() { ClaimInstance(this); }

// Selection waits for Start because Activity::Awake switches its own object off, which would undo
// an earlier choice.
void ActivityManager::Start() { Init(); }

void ActivityManager::Init() { NextActivity(); }

void ActivityManager::NextActivity() {
  // Switching all off first leaves at most one mission running and lets a repeated one be enabled
  // afresh.
  for (const ActivityData& data : Activity)
    if (data.m_Activity) data.m_Activity->gameObject().SetActive(false);
  const int current = engine::PreferenceStore::Current().GetInt(keys::kActivity, 0);
  for (const ActivityData& data : Activity) {
    if (data.LevelIndex != current) continue;
    // An entry without its object names no mission: nothing runs.
    if (data.m_Activity) {
      data.m_Activity->gameObject().SetActive(true);
      currentActivity = data.m_Activity;
    }
    return;
  }
}

void ActivityManager::CurrentActivityComplete() {
  if (currentActivity) currentActivity->ActivityComplete();
}

void ActivityManager::CurrentActivityFailed() {
  if (currentActivity) currentActivity->ActivityFailed();
}

void ActivityManager::Next() {
  auto& prefs = engine::PreferenceStore::Current();
  prefs.SetInt(keys::kActivity, prefs.GetInt(keys::kActivity) + 1);
}

void ActivityManager::NexActivityUnlock() {
  auto& prefs = engine::PreferenceStore::Current();
  const int unlocked = prefs.GetInt(keys::kUnlockLevel);
  // Call before Next: with both numbers at 3 this unlocks 4, but after Next the activity is 4 and
  // no longer matches. Replaying level 2 unlocks nothing.
  if (prefs.GetInt(keys::kActivity) == unlocked) prefs.SetInt(keys::kUnlockLevel, unlocked + 1);
}

void ActivityManager::timescale(float t) { engine::Time::SetTimeScale(t); }

}  // namespace game
