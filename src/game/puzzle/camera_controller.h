// CameraController: frames the puzzle board so the whole level fits the
// screen: a straight "menu" view while a level is shown, a view turned by
// -15 degrees while it is played, and an opening field-of-view zoom.
#pragma once

#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/math/rotation.h"
#include "game/puzzle/puzzle_level.h"

namespace game::puzzle {

class CameraController : public engine::Component {
 public:
  // The camera's scene pitch and roll, kept exactly (degrees).
  float pitch = 55;
  float roll = 0;
  engine::Ref<engine::GameObject> startPanel;  // shown when the zoom ends

  static inline engine::Ref<CameraController> instance;
  static inline engine::Ref<engine::Camera> MainCamera;
  static inline float hfov = 1;  // radians

  static constexpr float kGameYaw = -15;
  static constexpr float kZoomFrom = 45;
  static constexpr float kZoomTo = 50;
  // A level view never looks flatter than this below the horizon.
  static constexpr float kMinPitch = 5;

  static engine::Vector3 Position();
  static void SetPosition(engine::Vector3 p);
  static engine::Quaternion Rotation();
  static engine::Vector3 Euler();
  static void SetEuler(engine::Vector3 e);
  static engine::Vector3 Forward();

  static void Init(const PuzzleLevel& level);
  static void ChangeAngleToGamePosition(const PuzzleLevel& level);
  static void ChangeAngleToMenuPosition(const PuzzleLevel& level);
  static float GetLevelWidth(const PuzzleLevel& level);
  // The screen's width / height; a screen of no height counts as square.
  static float ScreenRatio();
  // Where the camera stands to see the board's centre along `f` (unit, pointing down).
  static engine::Vector3 FramingPosition(const PuzzleLevel& level, engine::Vector3 f);
  // The view direction for a yaw, with the scene pitch and roll.
  static engine::Vector3 ViewDirection(float yaw);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Zoom();
  engine::Routine Turn(engine::Vector3 toPosition, engine::Vector3 toEuler, float seconds);
  static void TurnTo(const PuzzleLevel& level, float yaw);
  engine::RoutineHandle turn_;
  float yaw_ = 0;
};

}  // namespace game::puzzle
