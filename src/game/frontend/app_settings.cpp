/*
 * Turns the screen width and memory of the device into a render scale and a frame rate and hands
 * them to the display system. Awake runs the rule twice: once with the memory left unknown, for
 * the scale the width alone gives, and once with the real memory, for the values that are applied.
 * The quality level comes from the stored preference instead.
 */
#include "game/frontend/app_settings.h"

#include <algorithm>
#include <cstdio>

#include "engine/camera/camera.h"
#include "engine/core/build_info.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/device_facts.h"
#include "engine/services/display_settings.h"
#include "game/frontend/graphics_settings_manager.h"

namespace game {

namespace {

const char* ResolutionName(AppSettings::RenderRes res) {
  switch (res) {
    case AppSettings::RenderRes::_Native: return "_Native";
    case AppSettings::RenderRes::_1440p: return "_1440p";
    case AppSettings::RenderRes::_1080p: return "_1080p";
    case AppSettings::RenderRes::_720p: return "_720p";
  }
  return "?";
}

}  // namespace

int AppSettings::TargetWidth(RenderRes res, int screenWidth) {
  switch (res) {
    case RenderRes::_1440p: return 2560;
    case RenderRes::_1080p: return 1920;
    case RenderRes::_720p: return 1280;
    case RenderRes::_Native: break;
  }
  return screenWidth;
}

bool AppSettings::IsLowMemory(int memoryMb) const {
  // Memory that could not be read is not evidence of a small device.
  return memoryMb > 0 && memoryMb <= LowMemoryDevice;
}

bool AppSettings::MemeoryLowDevice() const {
  return IsLowMemory(engine::DeviceFacts::Current().memoryMb);
}

DisplayChoice AppSettings::ChooseDisplay(int screenWidth, int memoryMb) const {
  DisplayChoice choice;
  // A screen that reports no width renders at full scale.
  float scale = 1;
  // With a target of 1280, a 1920 pixel screen gives 0.67. A 3200 pixel screen gives 0.4, raised
  // to a minScale of 0.5, and a 1000 pixel screen gives 1.28, cut to 1. minScale must not exceed
  // 1, because std::clamp needs ordered bounds.
  if (screenWidth > 0)
    scale = std::clamp(static_cast<float>(TargetWidth(maxRenderSize, screenWidth)) /
                           static_cast<float>(screenWidth),
                       minScale, 1.0f);
  // Low memory overrides the width: even a narrow screen that would render at 1 drops to minScale.
  choice.renderScale = IsLowMemory(memoryMb) ? minScale : scale;
  choice.frameRate = IsLowMemory(memoryMb) ? LowMemoryDeviceFrameRate : FrameRate;
  return choice;
}

void AppSettings::Awake() {
  if (engine::kDevelopmentBuild) engine::Log::Info("AppManager initializing");
  instance_ = this;
  mainCamera_ = engine::Camera::Main();
  // Replaces any value the field held before, so the target here is 1280 wide.
  maxRenderSize = RenderRes::_720p;
  const engine::DeviceFacts& device = engine::DeviceFacts::Current();
  // Memory 0 counts as unknown, so maxScale records the width-based scale even on a low-memory
  // device.
  DisplayChoice computed = ChooseDisplay(device.screenWidth, 0);
  if (engine::kDevelopmentBuild) {
    char line[96];
    std::snprintf(line, sizeof line, "Settings render scale to %g%% based on %s",
                  static_cast<double>(computed.renderScale * 100), ResolutionName(maxRenderSize));
    engine::Log::Info(line);
  }
  maxScale = computed.renderScale;
  DisplayChoice choice = ChooseDisplay(device.screenWidth, device.memoryMb);
  auto& display = engine::World::Get().System<engine::DisplaySettings>();
  display.SetRenderScale(choice.renderScale);
  display.SetTargetFrameRate(choice.frameRate);
  // The stored quality holds in every scene, not only after the menu's panel.
  display.SetQualityLevel(GraphicsSettingsManager::StoredLevel());
}

}  // namespace game
