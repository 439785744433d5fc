// Small scene components that show or hide the banner and the rectangle ad as
// their objects appear and disappear (a panel that must not sit under a
// banner, a native ad slot, a cut-scene).
#pragma once

#include "engine/core/component.h"

namespace game {

// Hides the banner while its object is shown.
class HideBanner : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// Shows the rectangle ad while its object is shown.
class NativeAdsController : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// Cut-scenes: only acts when the banner style is None (so it shows nothing).
class TimelineAdsController : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// Marks a scene without house ads; does nothing by itself.
class NoInHouseAdsController : public engine::Component {};

}  // namespace game
