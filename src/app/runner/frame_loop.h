// FrameLoop: the one loop every run goes through, headless or windowed. Each
// frame: window events (if a view), the script's input, World::Tick at the
// fixed 1/60 s step, then drawing. Cameras are told the screen size first, so
// layout and taps match what a window of that size would show. A paced loop
// keeps game time with real time: it waits when ahead, and when drawing falls
// behind it runs a few frames without drawing them (the same ticks, fewer
// pictures), so a slow GPU does not slow the game down. It also draws no more
// pictures a second than the game's target frame rate; unpaced runs ignore it.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "app/runner/frame_stats.h"
#include "engine/math/vector.h"

namespace engine {
class World;
}

namespace app {

class Autoplay;
class FrameView;
class ScriptPlayer;

inline constexpr float kFrameStep = 1.0f / 60.0f;

class FrameLoop {
 public:
  FrameLoop(engine::World& world, engine::Vector2 screenSize)
      : world_(world), screenSize_(screenSize) {}

  void SetView(FrameView* view) { view_ = view; }
  void SetScript(ScriptPlayer* script) { script_ = script; }
  void SetAutoplay(Autoplay* bot) { bot_ = bot; }
  // Unpaced frames run as fast as they can (headless, benchmarks).
  void SetPaced(bool paced) { paced_ = paced; }

  // Runs one frame (drawn, if there is a view); false when the window was
  // closed instead.
  bool RunFrame(bool draw = true);
  // Runs `frames` frames (forever when empty) or until the window closes;
  // stops before presenting the last frame when `holdLastPresent` is set, so
  // it can still be read back.
  int Run(std::optional<int> frames, bool holdLastPresent = false);
  void PresentHeld();

  // Seconds of game time the next frame starts at, counted from the first.
  double Time() const { return frame_ * static_cast<double>(kFrameStep); }
  long FramesRun() const { return frame_; }
  engine::Vector2 ScreenSize() const { return screenSize_; }
  const std::vector<FrameSample>& FrameSamples() const { return frameSamples_; }

 private:
  void TellCamerasScreenSize();
  // Waits for this frame's slot of real time; how many frames it is behind.
  int Pace();
  // Whether this frame is drawn under the frame rate the game asked for.
  bool DrawAllowed();

  engine::World& world_;
  engine::Vector2 screenSize_;
  FrameView* view_ = nullptr;
  ScriptPlayer* script_ = nullptr;
  Autoplay* bot_ = nullptr;
  bool paced_ = false;
  bool holding_ = false;
  double drawCredit_ = 0;
  long frame_ = 0;
  std::chrono::steady_clock::time_point origin_;
  long originFrame_ = -1;
  std::vector<FrameSample> frameSamples_;
  FrameSample current_;  // the frame being measured
};

}  // namespace app
