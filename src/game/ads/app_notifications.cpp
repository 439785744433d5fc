/*
 * Picks a reminder text when the game loses focus and hands it to the scheduler; gaining focus
 * initialises the scheduler instead. The focus handler is attached only while the component is
 * enabled, and the texts come from one shared asset, which has to be registered before the first
 * focus loss to be used.
 */
#include "game/ads/app_notifications.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/services/app_lifecycle.h"
#include "engine/services/notification_scheduler.h"
#include "game/ads/store_links.h"

namespace game {

namespace {
std::shared_ptr<const AppNotifications>& Registered() {
  static std::shared_ptr<const AppNotifications> asset;
  return asset;
}
}  // namespace

std::shared_ptr<const AppNotifications> AppNotifications::Load() {
  // Without a registered asset an empty one is made and kept, so callers get no null and schedule
  // nothing.
  if (!Registered()) Registered() = std::make_shared<AppNotifications>();
  return Registered();
}

void AppNotifications::Register(std::shared_ptr<const AppNotifications> asset) {
  Registered() = std::move(asset);
}

void BKAppNotifications::OnEnable() {
  gameObject().world().System<engine::AppLifecycle>().focusChanged.Add(
      engine::Callback<void(bool)>(this, &BKAppNotifications::OnApplicationFocus));
}

void BKAppNotifications::OnDisable() {
  gameObject().world().System<engine::AppLifecycle>().focusChanged.Remove(
      engine::Callback<void(bool)>(this, &BKAppNotifications::OnApplicationFocus));
}

void BKAppNotifications::OnApplicationFocus(bool focus) {
  auto& scheduler = gameObject().world().System<engine::NotificationScheduler>();
  if (focus) {
    scheduler.Initialize();
    return;
  }
  // Fetched once and held, so a later Register does not reach this component.
  if (!messeges) messeges = AppNotifications::Load();
  if (messeges->Notifications.empty()) return;
  // The result is used as an index unchecked, so it must stay below the size: with three texts, 0
  // to 2.
  index = engine::Random::Range(0, static_cast<int>(messeges->Notifications.size()));
  messege = messeges->Notifications[static_cast<std::size_t>(index)];
  scheduler.Schedule(StoreLinks::DisplayName(), messege, kReminderDelaySeconds);
}

void NotificationController::Start() {
  if (NotificationsPrefab) gameObject().world().Instantiate(*NotificationsPrefab, &transform());
  gameObject().world().System<engine::NotificationScheduler>().Initialize();
}

}  // namespace game
