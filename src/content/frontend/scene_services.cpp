/*
 * Adds the service components to a scene on two objects: the ad switches alone on one, the rest
 * together on the other. Front-end scenes stop there and get a null result, while a zoo scene with
 * a canvas also gets the timer and its hidden panel.
 */
#include "content/frontend/scene_services.h"

#include "content/ui_kit.h"
#include "game/ads/adds.h"
#include "game/ads/adds_calling.h"
#include "game/ads/ads_provider.h"
#include "game/ads/app_notifications.h"
#include "game/ads/app_tracking.h"
#include "game/ads/applovin_ads_manager.h"
#include "game/ads/bk_analytics.h"
#include "game/ads/popup_view.h"
#include "game/ads/watch_ad_controller.h"
#include "game/frontend/app_settings.h"

namespace content::frontend {

using engine::GameObject;

GameObject* AddSceneServices(engine::Scene& scene, SceneKind kind, GameObject* canvas) {
  // Alone on its object: a second copy removes its whole object.
  scene.CreateGameObject("AdsSwitches").AddComponent<game::Adds>();
  GameObject& ads = scene.CreateGameObject("AdsServices");
  // The flag is static and so outlives a scene; once it is set, later scenes go without a
  // provider.
  if (!game::AdsProvider::Is_JsonLoaded) ads.AddComponent<game::AdsProvider>();
  ads.AddComponent<game::AddsCalling>();
  ads.AddComponent<game::AppLovinAdsManager>();
  ads.AddComponent<game::PopupView>();
  ads.AddComponent<game::BKAnalytics>();
  ads.AddComponent<game::AnalyticCallHandler>();
  ads.AddComponent<game::AppTracking>();
  ads.AddComponent<game::AppTrackingHandler>();
  ads.AddComponent<game::BKAppNotifications>();
  ads.AddComponent<game::NotificationController>();
  ads.AddComponent<game::AppSettings>();
  // A zoo scene built without a canvas also leaves here, with no timer, so callers must expect
  // null.
  if (kind != SceneKind::Zoo || !canvas) return nullptr;
  auto* timer = ads.AddComponent<game::WatchAdController>();
  GameObject& panel = MakePanel(scene, *canvas, "AdTimerPanel", {0.5f, 1}, {0, -150}, {460, 90});
  timer->m_TimerTxt = &MakeLabel(scene, panel, "AdTimerText", "", {0.5f, 0.5f}, {0, 0}, {440, 80}, 28);
  panel.SetActive(false);
  timer->TimerPanel = &panel;
  return &panel;
}

}  // namespace content::frontend
