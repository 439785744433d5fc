// The ad-tracking consent step. There is no tracking prompt on this platform:
// AppTracking and PopTracking do nothing, and SetTracking records that consent
// was handled under "TrackingSet" (which a TrackingCondition reads).
#pragma once

#include "engine/core/component.h"
#include "game/core/instance.h"

namespace game {

class AppTracking : public engine::Component, public PlainInstance<AppTracking> {
 public:
  float DelayInTracking = 9;
  bool Manual = false;

  void Awake() override { ClaimInstance(this); }
  void ShowTracking() {}
};

class AppTrackingHandler : public engine::Component, public LookupInstance<AppTrackingHandler> {
 public:
  engine::Ref<engine::GameObject> TrackingPanel;

  void SetTracking();
  void PopTracking() {}
};

}  // namespace game
