#include "app/runner/frame_loop.h"

#include <chrono>

#include "app/runner/frame_view.h"
#include "app/runner/script_player.h"
#include "app/runner/stop_signal.h"
#include "engine/camera/camera.h"
#include "engine/core/world.h"

namespace app {

void FrameLoop::TellCamerasScreenSize() {
  if (view_) screenSize_ = view_->PixelSize();
  for (engine::Camera* camera : world_.FindObjectsOfType<engine::Camera>())
    if (camera->PixelSize() != screenSize_) camera->SetPixelSize(screenSize_);
}

bool FrameLoop::RunFrame() {
  PresentHeld();
  if (view_ && !view_->PollEvents(world_)) return false;
  TellCamerasScreenSize();
  if (script_) script_->BeforeFrame(world_, Time());
  world_.Tick(kFrameStep);
  ++frame_;
  if (view_) {
    TellCamerasScreenSize();
    view_->Draw(world_);
    holding_ = true;
  }
  return true;
}

int FrameLoop::Run(std::optional<int> frames, bool holdLastPresent) {
  int ran = 0;
  while ((!frames || ran < *frames) && !StopRequested()) {
    // A frame's time includes its present: software GL does its work there.
    auto start = std::chrono::steady_clock::now();
    if (!RunFrame()) break;
    ++ran;
    bool last = frames && ran == *frames;
    if (!(last && holdLastPresent)) PresentHeld();
    auto end = std::chrono::steady_clock::now();
    frameTimesMs_.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  return ran;
}

void FrameLoop::PresentHeld() {
  if (!holding_) return;
  holding_ = false;
  view_->Present(paced_);
}

}  // namespace app
