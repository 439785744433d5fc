// OffersDataManager: the free-cash and free-gems offers. The currency is
// granted in whichever scene is loaded, before the rewarded ad is asked for,
// and does not depend on the ad being watched.
#pragma once

#include "engine/core/component.h"
#include "game/core/instance.h"

namespace game {

class GameProgressManager;

class OffersDataManager : public engine::Component, public LookupInstance<OffersDataManager> {
 public:
  void Awake() override { ClaimInstance(this); }
  void OnEnable() override { FindManagers(); }

  void FindManagers();
  void FreeCash(int cash);
  void FreeGems(int Gems);
  void ShowAds();

 private:
  engine::Ref<GameProgressManager> GPM;
};

}  // namespace game
