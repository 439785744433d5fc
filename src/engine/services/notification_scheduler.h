// NotificationScheduler: local reminders. Schedule() keeps each reminder in a
// small file beside the preference store, so one that falls due while the game
// is closed shows at the next start (Initialize). Due reminders are shown as
// one in-game message box (the latest) and each is reported to `delivered`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/world_system.h"

namespace engine {

struct ScheduledNotification {
  std::string title;
  std::string text;
  std::int64_t dueUnixSeconds = 0;
};

class NotificationScheduler : public WorldSystem {
 public:
  using WallClock = std::function<std::int64_t()>;
  static constexpr std::size_t kMaxPending = 64;
  static constexpr std::size_t kMaxTextBytes = 512;

  CallbackList<void(const ScheduledNotification&)> delivered;

  // Reads what was scheduled before and delivers what is already due.
  void Initialize();
  bool IsInitialized() const { return initialized_; }
  // Texts longer than kMaxTextBytes are cut; past kMaxPending the earliest
  // reminder makes room.
  void Schedule(std::string title, std::string text, double delaySeconds);
  void CancelAll();
  const std::vector<ScheduledNotification>& Pending() const { return pending_; }

  void SetStoragePath(std::filesystem::path path) { path_ = std::move(path); }
  const std::filesystem::path& StoragePath();
  static std::filesystem::path DefaultStoragePath();
  void SetWallClock(WallClock clock) { clock_ = std::move(clock); }
  // Whether due reminders also open a message box (on by default).
  void SetShowDialogs(bool show) { showDialogs_ = show; }

  void EndFrame() override;

 private:
  std::int64_t Now() const;
  void Load();
  void Persist();
  void DeliverDue();

  std::vector<ScheduledNotification> pending_;
  std::filesystem::path path_;
  WallClock clock_;
  std::int64_t nextCheck_ = 0;
  bool initialized_ = false;
  bool showDialogs_ = true;
};

}  // namespace engine
