/*
 * Works out from the stored claim time and the wall clock which day slot is due, shows it on the
 * panel, and records claims. Refresh is the centre: it sets now_, lastDay_, dayToClaim_ and
 * availableReward together, and the countdown and the slot states are derived from those fields.
 * It runs on enable, once a second after that, and on both sides of a claim. The panel builder
 * shares each prize record between the calendar and its slot view, so a change to a record is seen
 * by both.
 */
#include "game/rewards/daily_rewards.h"

#include <chrono>
#include <ctime>

#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"

namespace game {

namespace {

// The calendar's own state; not part of the game's key catalogue yet.
constexpr std::string_view kLastDayKey = keys::kDailyRewardsLastDay;
constexpr std::string_view kLastClaimKey = keys::kDailyRewardsLastClaim;
constexpr std::int64_t kDay = 24 * 3600;


// A function-local static is built on first use, so the clock can be set or read during another
// file's static initialisation.
DailyRewards::WallClock& CustomClock() {
  static DailyRewards::WallClock clock;
  return clock;
}

std::int64_t WallNow() {
  if (CustomClock()) return CustomClock()();
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Days counted in the player's local time, so a new day starts at midnight.
std::int64_t LocalDay(std::int64_t unix) {
  std::time_t t = static_cast<std::time_t>(unix);
  std::tm local{};
  localtime_r(&t, &local);
  // Adding the zone offset before dividing puts the day boundary at local midnight. The second
  // branch rounds down for negative values: shifted = -1 gives -86400 / 86400 = -1, where plain
  // division would give 0 and merge two days.
  std::int64_t shifted = unix + local.tm_gmtoff;
  return shifted >= 0 ? shifted / kDay : (shifted - kDay + 1) / kDay;
}

// Returns -1 for an absent, malformed or out-of-range time, which Refresh treats as never claimed.
// Trailing text also counts as malformed: "123x" parses 3 of its 4 characters.
std::int64_t StoredClaimTime() {
  std::string text = Store().GetString(kLastClaimKey);
  if (text.empty()) return -1;
  try {
    std::size_t used = 0;
    long long value = std::stoll(text, &used);
    return used == text.size() ? value : -1;
  } catch (...) {
    return -1;
  }
}

}  // namespace

void DailyRewards::SetWallClock(WallClock clock) { CustomClock() = std::move(clock); }

// The button must be assigned before this runs, or the click stays unbound. Clearing first keeps
// one click from claiming through older listeners too.
void DailyRewards::Awake() {
  if (ClaimButton) {
    ClaimButton->onClick.RemoveAllListeners();
    ClaimButton->onClick.AddListener(this, &DailyRewards::ClaimPrize);
  }
}

void DailyRewards::OnEnable() {
  Refresh();
  StartRoutine(TimerLoop());
}

engine::Routine DailyRewards::TimerLoop() {
  while (true) {
    // Real seconds keep the countdown moving when the game's time scale is slowed or stopped.
    co_await engine::WaitForSecondsRealtime{1};
    Refresh();
  }
}

std::shared_ptr<DailyRewards::Reward> DailyRewards::GetReward(int day) const {
  if (day < 1 || day > static_cast<int>(rewards.size())) return nullptr;
  return rewards[static_cast<std::size_t>(day - 1)];
}

// Derives the whole state afresh from the store, so it can be called at any time. With 7 slots and
// day 3 claimed last: the same local day leaves nothing to claim, the next day offers slot 4, and
// two or more days later offers slot 1 if resetOnMissedDay is set, else still slot 4.
void DailyRewards::Refresh() {
  now_ = WallNow();
  int count = static_cast<int>(rewards.size());
  lastDay_ = Store().GetInt(kLastDayKey);
  // The list may have become shorter since the number was stored; a number outside it counts as no
  // progress.
  if (lastDay_ < 0 || lastDay_ > count) lastDay_ = 0;
  std::int64_t claimed = StoredClaimTime();
  availableReward = 0;
  dayToClaim_ = 1;
  if (count == 0) {
    ShowState();
    return;
  }
  if (claimed < 0) {
    lastDay_ = 0;
    availableReward = 1;
  } else {
    std::int64_t gap = LocalDay(now_) - LocalDay(claimed);
    // A clock set back leaves the prize waiting for the day after the claim.
    if (gap >= 1) availableReward = 1;
    int next = lastDay_ >= count ? 1 : lastDay_ + 1;
    dayToClaim_ = gap >= 2 && resetOnMissedDay ? 1 : next;
    // Must follow the computation of next, which needs the old value.
    if (gap >= 2 && resetOnMissedDay) lastDay_ = 0;
  }
  ShowState();
}

// Refreshes first because the fields can be up to a second old and midnight may have passed. The
// claim is stored and the state refreshed before listeners run, so a listener that reads the
// calendar sees the prize as taken.
bool DailyRewards::ClaimPrize() {
  Refresh();
  if (availableReward == 0) return false;
  int day = dayToClaim_;
  Store().SetInt(kLastDayKey, day);
  Store().SetString(kLastClaimKey, std::to_string(now_));
  Store().Save();
  Refresh();
  onClaimPrize.Invoke(day);
  return true;
}

std::int64_t DailyRewards::SecondsUntilNextReward() const {
  if (availableReward != 0 || rewards.empty()) return 0;
  // Relies on Refresh having found a valid claim time: without one, availableReward is 1 and the
  // line above has returned.
  std::int64_t target = LocalDay(StoredClaimTime()) + 1;
  // The first second of the day after the claim, found by halving. After a
  // clock set back that day may lie any number of days ahead, so the upper
  // end doubles until it is past it.
  std::int64_t lo = now_, hi = now_ + kDay;
  if (LocalDay(lo) >= target) return 0;
  // Searching instead of adding 24 hours copes with days that a daylight saving change makes
  // shorter or longer. The upper end tries 1, 2, 4, 8 days from now_; if the target is 6 days
  // ahead it stops at 8 with lo at 4.
  while (LocalDay(hi) < target) {
    lo = hi;
    hi += hi - now_;
  }
  // Throughout, lo lies before the target day and hi in or after it, so when they are one second
  // apart hi is that day's first second.
  while (hi - lo > 1) {
    std::int64_t mid = lo + (hi - lo) / 2;
    (LocalDay(mid) >= target ? hi : lo) = mid;
  }
  return hi - now_;
}

void DailyRewards::ShowState() {
  if (ClaimButton) ClaimButton->interactable = availableReward != 0;
  if (TimerText) {
    if (availableReward != 0) {
      TimerText->text = "Claim your reward!";
    } else {
      std::int64_t s = SecondsUntilNextReward();
      char buffer[32];
      // Hours are not wrapped at 24, since a clock set back can make the wait longer than a day:
      // 90061 seconds shows as 25:01:01.
      std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(s / 3600),
                    static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
      TimerText->text = std::string("Next reward in ") + buffer;
    }
  }
  // With day 4 claimable, slots 1 to 3 show as claimed; once it is claimed, lastDay_ is 4 and so
  // does slot 4. When the list starts over, dayToClaim_ is 1, so no slot shows as claimed.
  int streakDone = availableReward != 0 ? dayToClaim_ - 1 : lastDay_;
  for (auto& slot : Slots) {
    if (!slot) continue;
    DailyRewardView::State state = DailyRewardView::State::Locked;
    if (slot->day <= streakDone) state = DailyRewardView::State::Claimed;
    else if (availableReward != 0 && slot->day == dayToClaim_) state = DailyRewardView::State::Claimable;
    slot->Show(state);
  }
}

std::string PrizeText(const DailyRewards::Reward& reward) {
  return reward.reward > 0 ? std::to_string(reward.reward) + " " + reward.unit : reward.unit;
}

void DailyRewardView::Show(State state) {
  // A slot without a record keeps its present look, background colour included.
  if (!reward) return;
  for (auto& image : Images)
    if (image) image->sprite = reward->sprite;
  if (Text) Text->text = PrizeText(*reward);
  if (Background) {
    switch (state) {
      case State::Locked: Background->color = {0.25f, 0.27f, 0.32f, 1}; break;
      case State::Claimable: Background->color = {0.95f, 0.75f, 0.2f, 1}; break;
      case State::Claimed: Background->color = {0.3f, 0.6f, 0.35f, 1}; break;
    }
  }
}

DailyRewards& BuildDailyRewardsPanel(engine::GameObject& parent,
                                     std::vector<std::shared_ptr<DailyRewards::Reward>> days) {
  engine::World& world = parent.world();
  // Lives until the function returns, so it spans the fields that are filled in after
  // AddComponent, among them the ClaimButton that Awake binds.
  engine::World::BuildScope scope(world, parent.GetScene());
  auto place = [](engine::GameObject& go, engine::Vector2 anchor, engine::Vector2 position,
                  engine::Vector2 size) { go.AddComponent<engine::UiRect>()->Place(anchor, position, size); };
  engine::GameObject& panel = world.CreateGameObject("DailyRewardsPanel", &parent.transform());
  place(panel, {0.5f, 0.5f}, {0, 0}, {1500, 640});
  panel.AddComponent<engine::Image>()->color = {0.1f, 0.12f, 0.16f, 0.95f};
  auto* calendar = panel.AddComponent<DailyRewards>();

  engine::GameObject& content = world.CreateGameObject("Content", &panel.transform());
  place(content, {0.5f, 0.5f}, {0, 60}, {1400, 260});
  float width = 180, gap = 16;
  // Centres the row: 7 slots take 7 * 196 - 16 = 1356, so the first centre is at -678 + 90 = -588
  // and the next at -392. An eighth slot would need 1552, more than the 1400 of Content.
  float total = static_cast<float>(days.size()) * (width + gap) - gap;
  for (std::size_t i = 0; i < days.size(); ++i) {
    engine::GameObject& slotObject = world.CreateGameObject("Day" + std::to_string(i + 1), &content.transform());
    place(slotObject, {0.5f, 0.5f}, {-total / 2 + width / 2 + static_cast<float>(i) * (width + gap), 0}, {width, 240});
    auto* slot = slotObject.AddComponent<DailyRewardView>();
    slot->reward = days[i];
    slot->day = static_cast<int>(i) + 1;
    slot->Background = slotObject.AddComponent<engine::Image>();
    for (int k = 0; k < 3; ++k) {
      engine::GameObject& image = world.CreateGameObject("Prize" + std::to_string(k), &slotObject.transform());
      place(image, {0.5f, 0.5f}, {static_cast<float>(k - 1) * 50, 30}, {48, 48});
      slot->Images.push_back(image.AddComponent<engine::Image>());
    }
    engine::GameObject& label = world.CreateGameObject("PrizeText", &slotObject.transform());
    place(label, {0.5f, 0.5f}, {0, -70}, {width, 60});
    slot->Text = label.AddComponent<engine::Text>();
    slot->Text->fontSize = 22;
    calendar->Slots.push_back(slot);
  }
  engine::GameObject& button = world.CreateGameObject("ClaimButton", &panel.transform());
  place(button, {0.5f, 0.5f}, {0, -200}, {300, 80});
  button.AddComponent<engine::Image>()->color = {0.95f, 0.62f, 0.15f, 1};
  calendar->ClaimButton = button.AddComponent<engine::Button>();
  engine::GameObject& timer = world.CreateGameObject("TimerText", &panel.transform());
  place(timer, {0.5f, 0.5f}, {0, 250}, {800, 60});
  calendar->TimerText = timer.AddComponent<engine::Text>();
  // Moved last because the loop above still reads days; the slots already hold pointers to the
  // same records.
  calendar->rewards = std::move(days);
  return *calendar;
}

}  // namespace game
