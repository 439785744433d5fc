/*
 * Sets a keeper and a target on opposite sides of a wall and lets a component walk the keeper
 * round it by setting the input axes. Each Update measures the keeper's position, logs it once a
 * second, decides whether the walk is over and, if not, turns the next corner of the path line
 * into a joystick direction relative to the camera. The keeper is moved only through that input,
 * so the path line, the camera and the keeper's own movement are tested together.
 */
#include "content/sandbox/walk_around_wall.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/keeper.h"
#include "content/sandbox/end_check.h"
#include "content/shapes.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "game/session/game_manager.h"
#include "game/player/path_manager.h"
#include "game/player/path_target.h"

namespace content {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// The straight line between these points crosses the middle of the wall. The wall ends at x = 6
// and -6 and the floor at 15 and -15, so either end leaves room to pass; the detour is about 17 m
// instead of 12.
const Vector3 kStart{0, 0, -6};
const Vector3 kGoal{0, 0, 6};
const Vector3 kWallCenter{0, 1, 0};
const Vector3 kWallSize{12, 2, 0.5f};

constexpr float kArrivalDistance = 1;
constexpr double kPatience = 30;      // seconds before the walk counts as lost
constexpr float kFloorLimit = -0.5f;  // feet this far under the floor's top: fallen through
constexpr float kKeeperRadius = 0.3f;
constexpr float kContactSlop = 0.05f;  // how far a body may press into a wall while touching it
constexpr float kCornerReached = 0.25f;

std::string Where(Vector3 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// Plays the joystick the way a player following the path line would: toward
// the line's next corner, relative to the camera. Decides the run's outcome.
class ScriptedPathWalk : public engine::Component {
 public:
  Ref<Transform> keeper;
  Ref<Transform> goal;
  Ref<Transform> wall;
  Ref<Transform> view;
  Ref<game::PathManager> paths;

  void Start() override {
    started_ = engine::Time::ElapsedTime();
    engine::Log::Info("WalkAroundWall: keeper at " + Where(keeper->Position()) + ", target at " +
                      Where(goal->Position()) + " behind the wall");
  }

  // The order matters: Report updates closest_ before Judge quotes it, and Steer is skipped once
  // Judge has ended the run, so the stick released by Finish stays released.
  void Update() override {
    if (finished_) return;
    if (!keeper || !goal) return Finish(1, "or its target is gone");
    const Vector3 p = keeper->Position();
    const double elapsed = engine::Time::ElapsedTime() - started_;
    Report(p, elapsed);
    if (!Judge(p, elapsed)) Steer(p);
  }

 private:
  void Report(Vector3 p, double elapsed) {
    // Updated on every frame, ahead of the early return, so a brief touch between two reports
    // still counts.
    closest_ = std::min(closest_, WallClearance(p));
    if (elapsed < nextReport_) return;
    char line[64];
    std::snprintf(line, sizeof line, "WalkAroundWall: %2.0f s keeper at ", nextReport_);
    engine::Log::Info(line + Where(p));
    // Adding one, not restarting from elapsed, keeps the labels on whole seconds. After a long
    // frame the overdue lines follow, one per frame.
    nextReport_ += 1;
  }

  // Ends the run once the walk has an outcome; true then.
  bool Judge(Vector3 p, double elapsed) {
    char after[96];
    std::snprintf(after, sizeof after, " after %.2f s, %.2f m from the wall at the closest",
                  elapsed, closest_);
    // The first match wins. The time limit comes last, so a keeper that arrives on the very frame
    // that passes 30 s still succeeds.
    if (InsideWall(p))
      Finish(1, "stands inside the wall at " + Where(p) + after);
    else if (p.y < kFloorLimit)
      Finish(1, "fell below the floor at " + Where(p) + after);
    else if (engine::Distance(p, goal->Position()) <= kArrivalDistance)
      Finish(0, "arrived at " + Where(p) + after);
    else if (elapsed > kPatience)
      Finish(1, "has not arrived after " + std::to_string(static_cast<int>(kPatience)) +
                    " s; it stands at " + Where(p));
    return finished_;
  }

  // Horizontal gap between the keeper's capsule and the wall's box; negative
  // once the body is inside it.
  float WallClearance(Vector3 p) const {
    if (!wall) return 1e9f;
    // The wall's scale is its full size because its box is unit-sized, and x and z are used
    // directly, so the wall must not be rotated. At the start dx is 0 and dz is 6 - 0.25 = 5.75, a
    // gap of 5.45 m. With the keeper's centre inside the box the result is -0.3, its lowest value.
    const Vector3 half = wall->LossyScale() * 0.5f;
    const Vector3 d = p - wall->Position();
    const float dx = std::max(std::abs(d.x) - half.x, 0.0f);
    const float dz = std::max(std::abs(d.z) - half.z, 0.0f);
    return std::sqrt(dx * dx + dz * dz) - kKeeperRadius;
  }
  bool InsideWall(Vector3 p) const {
    // With a radius of 0.3 and a slop of 0.05, this holds once the keeper's centre is less than
    // 0.25 m from the box. Feet at the wall's top, y = 2, or higher do not count: that is standing
    // on it.
    return wall && WallClearance(p) < -kContactSlop &&
           p.y < wall->Position().y + wall->LossyScale().y * 0.5f;
  }

  // The first corner of the line that is still ahead; none before a line exists.
  bool NextCorner(Vector3 p, Vector3& corner) const {
    if (!paths || paths->corners.size() < 2) return false;
    // Starts at 1 because corner 0 is the line's own start. Passed corners are not remembered, so
    // this counts on the line being kept up to date: an old line would call the keeper back to a
    // corner it has left behind.
    for (std::size_t i = 1; i < paths->corners.size(); ++i) {
      if (engine::Distance(Flat(paths->corners[i]), Flat(p)) > kCornerReached) {
        corner = paths->corners[i];
        return true;
      }
    }
    corner = goal->Position();
    return true;
  }

  void Steer(Vector3 p) {
    Vector3 corner;
    // Lets go of the stick when there is nothing to steer by. The length test also keeps
    // Normalized from dividing by zero.
    if (!NextCorner(p, corner) || !view || engine::Magnitude(Flat(corner - p)) < 1e-3f)
      return Joystick(0, 0);
    const Vector3 toward = engine::Normalized(Flat(corner - p));
    const Vector3 forward = engine::Normalized(Flat(view->Forward()));
    const Vector3 right = engine::Normalized(Flat(view->Right()));
    // Splits the direction into the camera's axes: with forward (0, 0, 1) and right (1, 0, 0), a
    // corner toward (0.6, 0, 0.8) gives horizontal 0.6 and vertical 0.8.
    Joystick(glm::dot(toward, right), glm::dot(toward, forward));
  }

  void Joystick(float horizontal, float vertical) {
    engine::InputSystem& input = gameObject().world().System<engine::InputSystem>();
    input.SetAxis("Horizontal", horizontal);
    input.SetAxis("Vertical", vertical);
  }

  // The text in why completes a sentence that begins "the keeper", which is why one caller passes
  // "or its target is gone".
  void Finish(int exitCode, const std::string& why) {
    finished_ = true;
    Joystick(0, 0);
    EndCheck(*this, exitCode, "WalkAroundWall: the keeper " + why);
  }

  double started_ = 0;
  double nextReport_ = 0;
  float closest_ = 1e9f;
  bool finished_ = false;
};

}  // namespace

void BuildWalkAroundWallScene(engine::Scene& scene) {
  MakeSolid(scene, "Floor", Shape::Box, {0, -0.5f, 0}, {30, 1, 30}, {0.45f, 0.7f, 0.35f, 1});
  engine::GameObject& wall =
      MakeSolid(scene, "Wall", Shape::Box, kWallCenter, kWallSize, {0.7f, 0.35f, 0.3f, 1});
  // Made without a collider, unlike the wall, so the keeper is not stopped short of the goal.
  engine::GameObject& target =
      MakeShape(scene, "Target", Shape::Cylinder, kGoal, {0.8f, 0.05f, 0.8f}, {1, 0.85f, 0.1f, 1});
  target.AddComponent<game::PathTarget>();

  auto* gameManager = scene.CreateGameObject("GameManager").AddComponent<game::GameManager>();
  KeeperParts keeper = BuildKeeper(scene, kStart);
  FillGameManager(*gameManager, keeper);

  auto* walk = scene.CreateGameObject("ScriptedJoystick").AddComponent<ScriptedPathWalk>();
  walk->keeper = &keeper.keeper->transform();
  walk->goal = &target.transform();
  walk->wall = &wall.transform();
  walk->view = &keeper.camera->transform();
  walk->paths = keeper.paths;
}

}  // namespace content
