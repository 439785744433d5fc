/*
 * Reads the world's display settings before each 3D view, passes the shadow choice to the scene
 * renderer and begins the render target, whose returned size is the one the scene must be drawn
 * at. BeginScene uses target_, so it must not follow Release.
 */
#include "app/window/display_honour.h"

#include <cstdio>

#include "app/window/scene_renderer.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/display_settings.h"

namespace app {

engine::Vector2 DisplayHonour::BeginScene(engine::World& world, SceneRenderer& scene, engine::Vector2 windowSize) {
  const auto* display = world.FindSystem<engine::DisplaySettings>();
  int level = display ? display->QualityLevelIndex() : engine::DisplaySettings::kDefaultQualityLevel;
  float scale = display ? display->RenderScale() : 1;
  const engine::QualityLevel& quality = engine::DisplaySettings::Level(level);
  // A quality level can turn shadows off but cannot override a refusal given to the constructor.
  bool shadows = shadowsAllowed_ && quality.shadows;
  // Both remembered values start at -1, so the first frame's settings count as a change and are
  // logged.
  if (level != level_ || scale != scale_) {
    level_ = level;
    scale_ = scale;
    char line[160];
    std::snprintf(line, sizeof line, "Window: quality %s (shadows %s, %dx anti-aliasing), 3D view at %.0f%%",
                  quality.name, shadows ? std::to_string(quality.shadowMapSize).c_str() : "off",
                  quality.msaaSamples, static_cast<double>(scale * 100));
    engine::Log::Info(line);
  }
  scene.SetShadows(shadows);
  if (shadows) scene.SetShadowResolution(quality.shadowMapSize);
  // The finer maps of the higher levels can afford blurred edges.
  scene.SetSoftShadows(shadows && quality.shadowMapSize >= 2048);
  return target_->Begin(windowSize, scale, quality.msaaSamples);
}

}  // namespace app
