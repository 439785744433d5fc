/*
 * Advances the world in fixed steps and times each pass of the loop. Run asks Pace how many steps
 * real time is ahead, runs that many frames undrawn, then one more that DrawAllowed may let draw.
 * RunFrame takes a frame from input through the tick to drawing, and the picture stays held until
 * PresentHeld shows it. Both add their times to current_, which Run stores as one sample per pass.
 */
#include "app/runner/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/runner/autoplay.h"
#include "app/runner/frame_view.h"
#include "app/runner/script_player.h"
#include "app/runner/stop_signal.h"
#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/services/display_settings.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxCatchUp = 3;   // undrawn frames a drawn one may bring along
constexpr int kStallFrames = 8;  // further behind than this: start the clock again

Clock::duration Step() {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameStep));
}

}  // namespace

void FrameLoop::TellCamerasScreenSize() {
  if (view_) screenSize_ = view_->PixelSize();
  for (engine::Camera* camera : world_.FindObjectsOfType<engine::Camera>())
    if (camera->PixelSize() != screenSize_) camera->SetPixelSize(screenSize_);
}

bool FrameLoop::RunFrame(bool draw) {
  // A picture held over from an earlier call is shown before a new one can be drawn.
  PresentHeld();
  if (view_ && draw && !view_->PollEvents(world_)) return false;
  TellCamerasScreenSize();
  if (script_) {
    script_->SetScreenSize(screenSize_);
    script_->BeforeFrame(world_, Time());
  }
  if (bot_) bot_->BeforeFrame(world_, screenSize_, Time());
  world_.Tick(kFrameStep);
  // Added up, not set: after 3 catch-up frames one sample holds the physics of 4 ticks.
  current_.physicsUs += world_.LastFixedStepSeconds() * 1e6;
  ++frame_;
  if (view_ && draw) {
    // Cameras that appeared during the tick need the size before they draw.
    TellCamerasScreenSize();
    auto start = Clock::now();
    view_->Draw(world_);
    current_.drawUs += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    holding_ = true;
  }
  return true;
}

int FrameLoop::Run(std::optional<int> frames, bool holdLastPresent) {
  int ran = 0;
  while ((!frames || ran < *frames) && !StopRequested() && !world_.QuitRequested() &&
         !(script_ && script_->Failure()) && !(bot_ && bot_->Finished())) {
    // A frame's time includes its present: software GL does its work there.
    auto start = Clock::now();
    current_ = {};
    int behind = paced_ ? Pace() : 0;
    // The last frame is always drawn.
    int undrawn = frames ? std::min(behind, *frames - ran - 1) : behind;
    // With 10 frames asked for, 8 run and 3 behind, only 1 runs undrawn, leaving the tenth to
    // draw. The result can be ignored, as an undrawn frame polls no events and returns true.
    for (int i = 0; i < undrawn; ++i, ++ran) RunFrame(false);
    bool last = frames && ran + 1 == *frames;
    if (!RunFrame(last || DrawAllowed())) break;
    ++ran;
    if (!(last && holdLastPresent)) PresentHeld();
    auto end = Clock::now();
    current_.totalUs = std::chrono::duration<double, std::micro>(end - start).count();
    frameSamples_.push_back(current_);
  }
  return ran;
}

bool FrameLoop::DrawAllowed() {
  const auto* display = world_.FindSystem<engine::DisplaySettings>();
  int cap = display ? display->TargetFrameRate() : 0;
  // Unpaced runs (headless, benchmarks) ignore the cap.
  if (!paced_ || cap <= 0 || static_cast<float>(cap) * kFrameStep >= 1) return true;
  // A cap of 45 earns 0.75 a frame, so three frames in four are drawn; the remainder carries over.
  drawCredit_ += static_cast<double>(cap) * kFrameStep;
  if (drawCredit_ < 1) return false;
  drawCredit_ -= 1;
  return true;
}

int FrameLoop::Pace() {
  auto now = Clock::now();
  if (originFrame_ < 0) {
    origin_ = now;
    originFrame_ = frame_;
  }
  auto slot = origin_ + Step() * (frame_ - originFrame_);
  if (now < slot) {
    std::this_thread::sleep_until(slot);
    return 0;
  }
  long behind = static_cast<long>((now - slot) / Step());
  // At 9 steps behind the lost time is dropped and counting restarts here; at 5 behind, 3 are
  // caught up now and the rest on later passes.
  if (behind > kStallFrames) {
    origin_ = now;
    originFrame_ = frame_;
    return 0;
  }
  return static_cast<int>(std::min<long>(behind, kMaxCatchUp));
}

void FrameLoop::PresentHeld() {
  if (!holding_) return;
  holding_ = false;
  auto start = Clock::now();
  view_->Present();
  current_.drawUs += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

}  // namespace app
