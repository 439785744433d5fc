// Splash: the first scene. It keeps the screen on, listens for deep links and
// after a wait opens the main menu, or "Gameplay1" when the game was opened
// through the configured launch link ("links.launch" setting). A link that
// arrives during the wait starts a second wait-and-load for its target.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

class Splash : public engine::Component {
 public:
  static constexpr const char* kDefaultLaunchLink = "zookeeper://dinopark";

  std::string deeplinkURL;
  float Wait = 10;  // seconds of game time before the target loads

  void Start() override;
  void OnDestroy() override;
  void onDeepLinkActivated(const std::string& url);

  static std::string ConfiguredLaunchLink();

 private:
  engine::Routine WaitAndLoad(std::string scene);
  bool subscribed_ = false;
};

}  // namespace game
