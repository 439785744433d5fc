// Reminder notifications: AppNotifications is the "Notifications" data asset
// (the message texts); BKAppNotifications schedules one at random, 180
// minutes ahead, whenever the game loses focus; NotificationController starts
// the notification runtime on its first frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace game {

struct AppNotifications {
  std::vector<std::string> Notifications;

  // The game's "Notifications" asset; content registers it at start-up.
  static std::shared_ptr<const AppNotifications> Load();
  static void Register(std::shared_ptr<const AppNotifications> asset);
};

class BKAppNotifications : public engine::Component {
 public:
  static constexpr double kReminderDelaySeconds = 180 * 60;

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focus);
  const std::string& LastMessage() const { return messege; }

 private:
  std::shared_ptr<const AppNotifications> messeges;
  std::string messege;
  int index = 0;
};

class NotificationController : public engine::Component {
 public:
  std::shared_ptr<engine::Prefab> NotificationsPrefab;
  float DelayInRequest = 4;

  void Start() override;
};

}  // namespace game
