// DisplaySettings: what the game asks of the picture for the rest of the run:
// the share of the screen resolution the 3D view renders at (the UI stays at
// full resolution), the frame rate to cap drawing at, and a quality level
// from the table below. The window honours them every frame; a headless run
// only logs them.
#pragma once

#include <string>

#include "engine/core/world_system.h"

namespace engine {

struct QualityLevel {
  const char* name;
  bool shadows;
  int shadowMapSize;  // texels a side
  int msaaSamples;    // 1: no anti-aliasing
};

class DisplaySettings : public WorldSystem {
 public:
  static constexpr int kQualityLevelCount = 5;
  static constexpr int kDefaultQualityLevel = 1;

  static const QualityLevel& Level(int index);
  // An index outside the table goes to its nearest end.
  static int ClampLevel(int index);

  float RenderScale() const { return renderScale_; }
  int TargetFrameRate() const { return targetFrameRate_; }
  int QualityLevelIndex() const { return qualityLevel_; }
  const QualityLevel& Quality() const { return Level(qualityLevel_); }

  // Kept within (0, 1]; each change is logged.
  void SetRenderScale(float scale);
  // 0 or less: no cap.
  void SetTargetFrameRate(int framesPerSecond);
  void SetQualityLevel(int index);

 private:
  float renderScale_ = 1;
  int targetFrameRate_ = 60;
  int qualityLevel_ = kDefaultQualityLevel;
};

}  // namespace engine
