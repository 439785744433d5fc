/*
 * Places the puzzle camera from the level's size and the lens, and animates moves between views.
 * Start derives hfov, which FramingPosition turns into a viewing distance; Init jumps to the
 * resulting pose, while TurnTo eases to it. The static accessors act on the registered instance
 * and fall back to defaults or do nothing without one. Yaw is kept in yaw_ and not read back from
 * the rotation, so Turn starts from the last value set.
 */
#include "game/puzzle/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"

namespace game::puzzle {

using engine::Vector3;

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180;
engine::Transform* CameraTransform() {
  return CameraController::instance ? &CameraController::instance->transform() : nullptr;
}
}  // namespace

Vector3 CameraController::Position() { return CameraTransform() ? CameraTransform()->Position() : Vector3(0); }
void CameraController::SetPosition(Vector3 p) {
  if (CameraTransform()) CameraTransform()->SetPosition(p);
}
engine::Quaternion CameraController::Rotation() {
  return CameraTransform() ? CameraTransform()->Rotation() : engine::Quaternion(1, 0, 0, 0);
}
Vector3 CameraController::Euler() {
  return instance ? Vector3(instance->pitch, instance->yaw_, instance->roll) : Vector3(0);
}
void CameraController::SetEuler(Vector3 e) {
  if (!instance) return;
  instance->yaw_ = e.y;
  CameraTransform()->SetRotation(engine::Euler(e));
}
Vector3 CameraController::Forward() { return CameraTransform() ? CameraTransform()->Forward() : Vector3(0, 0, 1); }

void CameraController::Awake() { instance = this; }

void CameraController::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

void CameraController::Start() {
  MainCamera = GetComponent<engine::Camera>();
  if (!MainCamera) return;
  const float fov = MainCamera->fieldOfView * kDegToRad;
  // Converts the vertical field of view to a horizontal one: 60 degrees at aspect 2 gives about 98
  // degrees, stored in radians. This must come before the next line, which overwrites the scene's
  // field of view with the zoom's start value.
  hfov = 2 * std::atan(std::tan(fov / 2) * MainCamera->Aspect());
  MainCamera->fieldOfView = kZoomFrom;
  StartRoutine(Zoom());
}

engine::Routine CameraController::Zoom() {
  co_await engine::NextFrame();
  float t = 0;
  while (t < 1.5f) {
    co_await engine::NextFrame();
    t += engine::Time::DeltaTime();
    if (MainCamera)
      MainCamera->fieldOfView =
          kZoomFrom + (kZoomTo - kZoomFrom) * engine::Evaluate(engine::Ease::OutBack, std::min(t / 1.5f, 1.0f));
  }
  if (MainCamera) MainCamera->fieldOfView = kZoomTo;
  engine::SetActive(startPanel, true);
}

float CameraController::ScreenRatio() {
  const engine::Vector2 size = MainCamera ? MainCamera->PixelSize() : engine::Vector2(1, 1);
  return size.y > 0 ? size.x / size.y : 1.0f;
}

float CameraController::GetLevelWidth(const PuzzleLevel& level) {
  const float ratio = ScreenRatio();
  engine::Log::Info("Screen ratio " + std::to_string(ratio));
  engine::Log::Info(ratio > 1.5f ? "phone ====" : "pad =======");
  const float x = static_cast<float>(level.size.x), y = static_cast<float>(level.size.y);
  // The span is the board's diagonal plus a margin: a 30 by 40 level gives 50, so 80 above a ratio
  // of 1.5 and 68 otherwise.
  return std::sqrt(x * x + y * y) + (ratio > 1.5f ? 30.0f : 18.0f);
}

Vector3 CameraController::ViewDirection(float yaw) {
  const float p = instance ? std::max(instance->pitch, kMinPitch) : 55.0f;
  const float r = instance ? instance->roll : 0.0f;
  return engine::Euler(p, yaw, r) * Vector3(0, 0, 1);
}

Vector3 CameraController::FramingPosition(const PuzzleLevel& level, Vector3 f) {
  const Vector3 c{static_cast<float>(level.size.x) / 2, 0, static_cast<float>(level.size.y) / 2};
  // The floor of sin(5 degrees), about 0.087, keeps the divisions by down bounded for a nearly
  // level direction.
  const float down = std::max(std::abs(f.y), std::sin(kMinPitch * kDegToRad));
  const float halfFov = std::clamp(hfov / 2, 0.05f, 1.5f);
  // Multiplying by down turns the viewing distance into a height. At pitch 55, a width of 80 and
  // an hfov of 90 degrees, the distance is 40 and the height about 32.8.
  const float h = std::abs(GetLevelWidth(level) / (2 * std::tan(halfFov)) * down);
  return {c.x - (h / down) * f.x, h, c.z - (h / down) * f.z};
}

void CameraController::Init(const PuzzleLevel& level) {
  if (!instance) return;
  // A turn still running would overwrite this pose on its next frame, so it is stopped first.
  instance->StopRoutine(instance->turn_);
  SetPosition(FramingPosition(level, ViewDirection(0)));
  SetEuler({instance->pitch, 0, instance->roll});
}

void CameraController::TurnTo(const PuzzleLevel& level, float yaw) {
  if (!instance) return;
  instance->StopRoutine(instance->turn_);
  instance->turn_ = instance->StartRoutine(instance->Turn(
      FramingPosition(level, ViewDirection(yaw)), {instance->pitch, yaw, instance->roll}, 0.5f));
}

void CameraController::ChangeAngleToGamePosition(const PuzzleLevel& level) { TurnTo(level, kGameYaw); }
void CameraController::ChangeAngleToMenuPosition(const PuzzleLevel& level) { TurnTo(level, 0); }

engine::Routine CameraController::Turn(Vector3 toPosition, Vector3 toEuler, float seconds) {
  const Vector3 fromPosition = Position();
  Vector3 fromEuler = Euler();
  // A yaw above 180 becomes its negative equivalent to shorten the turn: 345 becomes -15, which is
  // 15 degrees from 0.
  if (fromEuler.y > 180) fromEuler.y -= 360;
  float t = 0;
  while (t < seconds) {
    co_await engine::NextFrame();
    t += engine::Time::DeltaTime();
    const float k = engine::Evaluate(engine::Ease::InOutSine, std::min(t / seconds, 1.0f));
    SetPosition(fromPosition + (toPosition - fromPosition) * k);
    SetEuler(fromEuler + (toEuler - fromEuler) * k);
  }
  SetPosition(toPosition);
  SetEuler(toEuler);
}

}  // namespace game::puzzle
