// WatchAdController: forces an interstitial ForceAdTime seconds after the last
// ad request, with a countdown panel for its last five seconds. The gameplay
// wrappers call ResetTimer whenever they ask for an ad.
#pragma once

#include "engine/core/component.h"
#include "game/core/instance.h"

namespace engine {
class Text;
}

namespace game {

class WatchAdController : public engine::Component, public PlainInstance<WatchAdController> {
 public:
  float ForceAdTime = 120;
  engine::Ref<engine::GameObject> TimerPanel;
  engine::Ref<engine::Text> m_TimerTxt;
  float AdTimer = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ShowAd();
  void RewardedAds();
  void ResetTimer() { AdTimer = ForceAdTime; }
};

}  // namespace game
