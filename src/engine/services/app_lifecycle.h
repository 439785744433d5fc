// AppLifecycle: the application's pause and focus changes as the window sees
// them (minimised, switched away, back). Components subscribe in OnEnable and
// unsubscribe in OnDisable; the window and tests call SetPaused / SetFocused.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/world_system.h"

namespace engine {

class AppLifecycle : public WorldSystem {
 public:
  CallbackList<void(bool paused)> pauseChanged;
  CallbackList<void(bool focused)> focusChanged;

  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool Paused() const { return paused_; }
  bool Focused() const { return focused_; }

 private:
  bool paused_ = false;
  bool focused_ = true;
};

}  // namespace engine
