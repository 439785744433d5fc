// AppSettings: picks the render scale and the frame rate from the device when
// it is created: the 3D view renders at the target width / screen width
// (between minScale and 1), and a low-memory device renders at minScale and
// a lower frame rate; the stored quality level is applied too. ChooseDisplay
// is the rule on its own, for tests.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Camera;
}

namespace game {

struct DisplayChoice {
  float renderScale = 1;
  int frameRate = 60;
};

class AppSettings : public engine::Component {
 public:
  enum class RenderRes { _Native = 0, _1440p = 1, _1080p = 2, _720p = 3 };

  RenderRes maxRenderSize = RenderRes::_720p;
  int LowMemoryDevice = 2248;  // MB
  int LowMemoryDeviceFrameRate = 30;
  int FrameRate = 60;
  float minScale = 0.5f;
  float maxScale = 1;

  static AppSettings* Instance() { return instance_.Get(); }
  static engine::Camera* MainCamera() { return mainCamera_.Get(); }

  void Awake() override;

  // A device whose memory is known and at most LowMemoryDevice MB.
  bool MemeoryLowDevice() const;
  static int TargetWidth(RenderRes res, int screenWidth);
  // The rule for a screen width and memory (0: unknown) in pixels and MB.
  DisplayChoice ChooseDisplay(int screenWidth, int memoryMb) const;

 private:
  bool IsLowMemory(int memoryMb) const;
  static inline engine::Ref<AppSettings> instance_;
  static inline engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace game
