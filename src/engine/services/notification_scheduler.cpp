/*
 * Keeps a list of timed reminders both in memory and in a JSON file, and hands out the ones whose
 * time has come. The first Initialize, or the first Schedule if that comes sooner, reads the file,
 * so a custom storage path must be set before it. Schedule, CancelAll and each delivery write the
 * list back. EndFrame polls the clock and leaves due reminders to DeliverDue, which removes them
 * from the list before it shows or reports them.
 */
#include "engine/services/notification_scheduler.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/services/modal_dialogs.h"

namespace engine {

namespace {

// 64 reminders with two texts of 512 bytes hold 65,536 bytes of text, a quarter of this limit; the
// rest leaves room for keys and escapes.
constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

std::string Cut(std::string text) {
  if (text.size() > NotificationScheduler::kMaxTextBytes)
    text.resize(NotificationScheduler::kMaxTextBytes);
  return text;
}

}  // namespace

std::filesystem::path NotificationScheduler::DefaultStoragePath() {
  std::filesystem::path prefs = PreferenceStore::DefaultPath();
  return prefs.empty() ? std::filesystem::path() : prefs.parent_path() / "notifications.json";
}

const std::filesystem::path& NotificationScheduler::StoragePath() {
  if (path_.empty()) path_ = DefaultStoragePath();
  return path_;
}

std::int64_t NotificationScheduler::Now() const {
  if (clock_) return clock_();
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void NotificationScheduler::Initialize() {
  if (!initialized_) {
    initialized_ = true;
    Load();
  }
  DeliverDue();
}

void NotificationScheduler::Schedule(std::string title, std::string text, double delaySeconds) {
  if (!initialized_) Initialize();
  // Bounds the value before the integer cast: -5 becomes 0, due at once, and 90.7 falls due 90
  // seconds from now.
  delaySeconds = std::clamp(delaySeconds, 0.0, 10.0 * 365 * 24 * 3600);
  pending_.push_back({Cut(std::move(title)), Cut(std::move(text)),
                      Now() + static_cast<std::int64_t>(delaySeconds)});
  // Equal due times keep their order of scheduling. DeliverDue relies on this sort to find the
  // latest reminder at the back.
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const auto& a, const auto& b) { return a.dueUnixSeconds < b.dueUnixSeconds; });
  if (pending_.size() > kMaxPending) pending_.erase(pending_.begin());
  Persist();
}

// Called before Initialize, this still writes an empty list, so a later load finds nothing.
void NotificationScheduler::CancelAll() {
  pending_.clear();
  Persist();
}

void NotificationScheduler::EndFrame() {
  if (!initialized_ || pending_.empty()) return;
  std::int64_t now = Now();
  if (now < nextCheck_) return;
  // Allows one check per clock second, however many frames run in it.
  nextCheck_ = now + 1;
  DeliverDue();
}

void NotificationScheduler::DeliverDue() {
  std::int64_t now = Now();
  std::vector<ScheduledNotification> due;
  auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                     [now](const auto& n) { return n.dueUnixSeconds <= now; });
  due.assign(pending_.begin(), split);
  if (due.empty()) return;
  // The due items are copied out and the shorter list saved before anyone is told, so a
  // `delivered` listener may call Schedule or CancelAll without disturbing the loop below.
  pending_.erase(pending_.begin(), split);
  Persist();
  // Several reminders falling due together show as one box, the latest, the
  // way a phone groups them; every one is still reported.
  if (showDialogs_ && World::Current())
    World::Get().System<ModalDialogs>().ShowMessageBox(due.back().title, due.back().text);
  for (const ScheduledNotification& n : due) delivered.Invoke(n);
}

void NotificationScheduler::Load() {
  pending_.clear();
  const std::filesystem::path& path = StoragePath();
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return;
  auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFileBytes) {
    Log::Warning("notifications file '" + path.string() + "' is too large; ignored");
    return;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns a parse error into a discarded value instead of an exception.
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_array()) {
    Log::Warning("notifications file '" + path.string() + "' is not a list; ignored");
    return;
  }
  for (const auto& item : doc) {
    if (pending_.size() >= kMaxPending) break;
    if (!item.is_object()) continue;
    auto title = item.find("title");
    auto body = item.find("text");
    auto due = item.find("due");
    if (title == item.end() || !title->is_string() || body == item.end() || !body->is_string() ||
        due == item.end() || !due->is_number_integer())
      continue;
    pending_.push_back({Cut(title->get<std::string>()), Cut(body->get<std::string>()),
                        due->get<std::int64_t>()});
  }
}

void NotificationScheduler::Persist() {
  const std::filesystem::path& path = StoragePath();
  if (path.empty()) return;
  nlohmann::json doc = nlohmann::json::array();
  for (const auto& n : pending_)
    doc.push_back({{"title", n.title}, {"text", n.text}, {"due", n.dueUnixSeconds}});
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Writing under a temporary name leaves the previous file in place when the write fails; the
  // inner block closes the stream before the rename.
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    // Cut works on bytes and can split a UTF-8 character; the replace handler substitutes such
    // bytes where the default would throw.
    out << doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!out) {
      Log::Warning("notifications could not be saved to '" + path.string() + "'");
      return;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) Log::Warning("notifications could not be saved to '" + path.string() + "'");
}

}  // namespace engine
