#include "app/runner/autoplay.h"

#include <cmath>
#include <cstdio>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace app {

namespace {

constexpr double kClickPause = 0.2;    // seconds the UI gets to answer a click
constexpr double kReadTime = 0.5;      // seconds a new button is looked at first
constexpr double kArrivedTimeout = 8;  // at the line's end with nothing opening
constexpr double kLostTimeout = 5;     // no line and no way to ask for one
constexpr double kStuckTimeout = 4;    // walking without getting anywhere
constexpr float kReached = 0.5f;       // metres: a line point counts as reached

float FlatDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

std::string Where(engine::Vector3 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.z);
  return text;
}

}  // namespace

void Autoplay::Log(const std::string& line) const {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "autoplay %.2f s: ", now_);
  engine::Log::Info(stamp + line);
}

void Autoplay::Fail(const std::string& why) {
  failure_ = "could not reach objective '" + objective_ + "': " + why;
  finishedAt_ = now_;
  Log(*failure_);
}

void Autoplay::BeforeFrame(engine::World& world, engine::Vector2 screenSize, double time) {
  now_ = time;
  screenSize_ = screenSize;
  if (Finished()) return;
  if (pressed_) {
    ui_.Up(world, screenSize_, *pressed_);
    pressed_.reset();
    return;
  }
  if (time < waitUntil_) return;
  Decide(world, ReadScreen(world, screenSize_), time);
  if (Finished()) Stand(world);
}

void Autoplay::Decide(engine::World& world, const SeenScreen& seen, double time) {
  if (seen.objective != objective_ && !seen.objective.empty()) {
    objective_ = seen.objective;
    objectiveSince_ = time;
    Log("objective '" + objective_ + "'");
  }
  if (collecting_ && !seen.Shows("CHAPTER : ")) {
    succeeded_ = true;
    finishedAt_ = time;
    Log("the first chapter is complete");
    return;
  }
  if (std::string low = seen.TextStarting("NOT ENOUGH"); !low.empty()) {
    // Read like any panel, then given up on: the bot plays on earned money only.
    if (lowSince_ < 0) lowSince_ = time;
    Stand(world);
    if (time - lowSince_ < kReadTime) return;
    std::string need = seen.TextStarting("YOU NEED");
    Fail("the game says '" + low + (need.empty() ? "" : ": " + need) + "'");
    return;
  }
  lowSince_ = -1;
  if (time - objectiveSince_ > kObjectiveTimeout) {
    Fail("no progress in " + std::to_string(static_cast<int>(kObjectiveTimeout)) + " s");
    return;
  }
  if (seen.Button("SKIP")) {
    // A cut-scene plays: watch it, as the keeper cannot move meanwhile.
    Stand(world);
    objectiveSince_ = time;
    lostSince_ = arrivedSince_ = stuckSince_ = -1;
    return;
  }
  if (ClickWanted(world, seen)) return;
  FindTheWay(world, seen, time);
}

// The buttons that move the chapter on, in the order a player would press them.
bool Autoplay::ClickWanted(engine::World& world, const SeenScreen& seen) {
  // The rating prompt of a later start sits over everything: not now.
  const SeenButton* b = seen.Shows("Like this game?") ? seen.Button("Later") : nullptr;
  if (!b) b = seen.Button("NEXT");  // a conversation is read first
  if (!b && (b = seen.Button("COLLECT"))) collecting_ = true;
  if (!b) b = seen.Button("OK");
  if (!b) b = seen.Button("CONTINUE");
  if (!b) b = seen.Button("TAP!");
  if (!b && objective_.starts_with("Buy") && seen.Shows("BUY ENCLOSURE")) b = seen.Button("BUY");
  if (!b && objective_.starts_with("Adopt")) b = seen.Button("ADOPT");
  if (!b && objective_.starts_with("Unlock") && seen.Shows("UNLOCK STATION")) b = seen.Button("UNLOCK");
  if (!b) return false;
  Stand(world);
  // A button that just came up is read before it is pressed, as a player
  // would; the same button again (TAP! after TAP!) is pressed at once.
  if (b->button != reading_) {
    reading_ = b->button;
    readingSince_ = now_;
  }
  if (now_ - readingSince_ < kReadTime) return true;
  Click(world, *b);
  return true;
}

void Autoplay::Click(engine::World& world, const SeenButton& button) {
  char at[48];
  std::snprintf(at, sizeof at, " at (%.0f, %.0f)", button.centre.x, button.centre.y);
  Log("click '" + button.caption + "'" + at);
  ui_.Down(world, screenSize_, button.centre);
  pressed_ = button.centre;
  ++clicks_;
  waitUntil_ = now_ + kClickPause;
  arrivedSince_ = stuckSince_ = -1;
}

// With a path line the bot walks it; without one it asks for directions.
void Autoplay::FindTheWay(engine::World& world, const SeenScreen& seen, double time) {
  if (!seen.path.empty() && seen.keeper) {
    lostSince_ = -1;
    Walk(world, seen, time);
    return;
  }
  Stand(world);
  const SeenButton* ask = seen.Button("DIRECTIONS");
  if (!ask && !seen.objective.empty()) ask = seen.Button(seen.objective);  // the strip opens the list
  if (ask) {
    Click(world, *ask);
    return;
  }
  if (lostSince_ < 0) lostSince_ = time;
  if (time - lostSince_ > kLostTimeout)
    Fail(seen.keeper ? "no path line on screen and no DIRECTIONS button to ask for one" : "no keeper on screen");
}

void Autoplay::Walk(engine::World& world, const SeenScreen& seen, double time) {
  const engine::Vector3 keeper = *seen.keeper;
  const engine::Vector3* next = nullptr;
  for (std::size_t i = 1; i < seen.path.size() && !next; ++i)
    if (FlatDistance(seen.path[i], keeper) > kReached) next = &seen.path[i];
  if (!next) {
    Stand(world);
    if (arrivedSince_ < 0) arrivedSince_ = time;
    if (time - arrivedSince_ > kArrivedTimeout)
      Fail("reached the end of the path line at " + Where(seen.path.back()) + " and nothing opened there");
    return;
  }
  arrivedSince_ = -1;
  if (stuckSince_ < 0 || FlatDistance(keeper, stuckFrom_) > 1) {
    stuckFrom_ = keeper;
    stuckSince_ = time;
  } else if (time - stuckSince_ > kStuckTimeout) {
    Fail("stuck at " + Where(keeper) + " walking the path line toward " + Where(*next));
    return;
  }
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  engine::Vector3 forward = camera->transform().Forward();
  forward.y = 0;
  const float length = std::hypot(forward.x, forward.z);
  if (length < 1e-4f) return;
  forward /= length;
  const engine::Vector3 right{forward.z, 0, -forward.x};
  engine::Vector3 way{next->x - keeper.x, 0, next->z - keeper.z};
  way /= std::hypot(way.x, way.z);
  auto& input = world.System<engine::InputSystem>();
  input.SetAxis("Vertical", way.x * forward.x + way.z * forward.z);
  input.SetAxis("Horizontal", way.x * right.x + way.z * right.z);
}

void Autoplay::Stand(engine::World& world) {
  auto& input = world.System<engine::InputSystem>();
  input.SetAxis("Vertical", 0);
  input.SetAxis("Horizontal", 0);
}

}  // namespace app
