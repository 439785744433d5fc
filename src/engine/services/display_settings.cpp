/*
 * Brings each requested picture setting into range, stores it and logs the stored value rather
 * than the requested one. Quality levels are indices into one constant table, and lookup and
 * storage share the same clamp.
 */
#include "engine/services/display_settings.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"

namespace engine {

namespace {

// Every step up shows something: shadows appear, get sharper, edges smooth.
constexpr QualityLevel kLevels[DisplaySettings::kQualityLevelCount] = {
    {"Very Low", false, 0, 1},
    {"Low", true, 1024, 1},
    {"Medium", true, 2048, 2},
    {"High", true, 2048, 4},
    {"Ultra", true, 4096, 8},
};

}  // namespace

// Clamps again so that outside callers may pass any index: -3 reads "Very Low" and 9 reads
// "Ultra".
const QualityLevel& DisplaySettings::Level(int index) { return kLevels[ClampLevel(index)]; }

int DisplaySettings::ClampLevel(int index) { return std::clamp(index, 0, kQualityLevelCount - 1); }

void DisplaySettings::SetRenderScale(float scale) {
  // The floor keeps the scale above zero: a request for 0 is stored as 0.1.
  renderScale_ = std::clamp(scale, 0.1f, 1.0f);
  char text[64];
  std::snprintf(text, sizeof text, "display: render scale %.3f", static_cast<double>(renderScale_));
  Log::Info(text);
}

void DisplaySettings::SetTargetFrameRate(int framesPerSecond) {
  // Negative rates are stored as 0, the one value that means no cap.
  targetFrameRate_ = std::max(0, framesPerSecond);
  Log::Info("display: target frame rate " +
            (targetFrameRate_ > 0 ? std::to_string(targetFrameRate_) : std::string("uncapped")));
}

void DisplaySettings::SetQualityLevel(int index) {
  qualityLevel_ = ClampLevel(index);
  const QualityLevel& q = Quality();
  Log::Info("display: quality level " + std::to_string(qualityLevel_) + " (" + q.name +
            ": shadows " + (q.shadows ? std::to_string(q.shadowMapSize) : std::string("off")) +
            ", anti-aliasing " + std::to_string(q.msaaSamples) + "x)");
}

}  // namespace engine
