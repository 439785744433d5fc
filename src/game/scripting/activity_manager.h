// ActivityManager: picks the scene's mission from the stored activity number
// and moves that number on. Each ActivityData pairs a level number with the
// Activity object it switches on; the first entry with the number wins.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/core/instance.h"

namespace game {

class Activity;

struct ActivityData {
  int LevelIndex = 0;
  engine::Ref<Activity> m_Activity;
};

class ActivityManager : public engine::Component, public PlainInstance<ActivityManager> {
 public:
  std::vector<ActivityData> Activity;
  engine::Ref<game::Activity> currentActivity;

  void Awake() override;
  void Start() override;

  void Init();
  void NextActivity();
  void CurrentActivityComplete();
  void CurrentActivityFailed();
  void Next();
  void NexActivityUnlock();
  void timescale(float t);
};

}  // namespace game
