// InputAxis: one named axis. The feeder writes its raw value; the smoothed
// value follows it like a keyboard axis of the usual input managers: toward a
// held value at `sensitivity` per second, back to rest at `gravity` per second,
// snapping through zero on a reversal. Delta axes (mouse movement) hold the
// movement of one frame and are not smoothed.
#pragma once

namespace engine {

struct AxisSettings {
  float gravity = 3;
  float sensitivity = 3;
  bool snap = true;
  bool delta = false;  // the raw value is this frame's movement, cleared each frame
  float deadZone = 0.001f;
};

class InputAxis {
 public:
  InputAxis() = default;
  explicit InputAxis(AxisSettings settings) : settings_(settings) {}

  void SetRaw(float value);
  float Raw() const { return raw_; }
  float Value() const { return settings_.delta ? raw_ * settings_.sensitivity : value_; }
  // Moves the smoothed value by one frame of `dt` seconds.
  void Smooth(float dt);
  void EndFrame();
  const AxisSettings& Settings() const { return settings_; }

 private:
  AxisSettings settings_;
  float raw_ = 0;
  float value_ = 0;
};

}  // namespace engine
