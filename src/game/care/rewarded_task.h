// RewardedTask: the stored state of one random quest (assigned, completed,
// reward claimed and the enclosure it was given to), kept under keys prefixed
// by TaskName. The bools are caches refreshed on every read.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

class RewardedTask : public engine::Component {
 public:
  std::string TaskName;
  bool Assigned = false;
  bool Completed = false;
  bool RewardClaimed = false;
  float AssignedEnclosureNum = 0;  // kept for scene data; the store holds the number

  void Start() override;

  bool GetAssignedState();
  bool GetCompletedState();
  bool GetRewardClaimedState();
  void SetAssignedState(bool state);
  void SetCompletedState(bool state);
  void SetRewardClaimedState(bool state);
  void SetAssignedEnclosureNumOfTask(int num);
  int GetAssignedEnclosureNumOfTask() const;
};

}  // namespace game
