/*
 * Decides which scene follows the splash and loads it after the wait. A link already present at
 * the start goes through the same handler as one that arrives later; without one, the main menu
 * wait begins directly.
 */
#include "game/frontend/splash.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/app_links.h"
#include "engine/services/device_facts.h"
#include "engine/services/service_settings.h"
#include "game/core/scene_names.h"

namespace game {

std::string Splash::ConfiguredLaunchLink() {
  return engine::ServiceSettings::Get("links.launch", kDefaultLaunchLink);
}

void Splash::Start() {
  engine::DeviceFacts::Current().keepScreenOn = true;
  auto& links = engine::World::Get().System<engine::AppLinks>();
  links.deepLinkActivated.Add({this, &Splash::onDeepLinkActivated});
  subscribed_ = true;
  if (!links.AbsoluteUrl().empty()) {
    onDeepLinkActivated(links.AbsoluteUrl());
    return;
  }
  deeplinkURL = "[none]";
  StartRoutine(WaitAndLoad(scenes::kMainMenu));
}

void Splash::OnDestroy() {
  // If Start never ran there is no subscription to remove.
  if (!subscribed_) return;
  if (auto* links = engine::World::Get().FindSystem<engine::AppLinks>())
    links->deepLinkActivated.Remove({this, &Splash::onDeepLinkActivated});
}

void Splash::onDeepLinkActivated(const std::string& url) {
  deeplinkURL = url;
  // The whole string must match, so a link with anything added leads to the main menu.
  bool launch = url == ConfiguredLaunchLink();
  engine::Log::Info(std::string("splash: opened through a link, going to ") +
                    (launch ? "the dinosaur park" : "the main menu"));
  StartRoutine(WaitAndLoad(launch ? scenes::kGameplay1 : scenes::kMainMenu));
}

// The name is taken by value because the routine outlives the call; a reference could dangle
// during the wait.
engine::Routine Splash::WaitAndLoad(std::string scene) {
  co_await engine::WaitForSeconds{Wait};
  engine::World::Get().Scenes().LoadScene(scene);
}

}  // namespace game
