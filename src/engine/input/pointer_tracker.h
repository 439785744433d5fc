// PointerTracker: the press / drag / release state machine of the pointer
// (mouse or first finger) over scene objects. Reports are queued as they
// arrive and delivered at the start of the next frame, in order; the object
// under a screen point comes from a hit test (the camera ray into physics).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/pointer_handler.h"

namespace engine {

class GameObject;

class PointerTracker {
 public:
  using HitTest = std::function<GameObject*(Vector2 screenPosition)>;

  void SetHitTest(HitTest test) { hitTest_ = std::move(test); }
  bool HasHitTest() const { return static_cast<bool>(hitTest_); }

  void Down(Vector2 position) { queue_.push_back({Kind::Down, position}); }
  void Move(Vector2 position) { queue_.push_back({Kind::Move, position}); }
  void Up(Vector2 position) { queue_.push_back({Kind::Up, position}); }

  // Delivers the queued reports, then the drag of a pointer held since an
  // earlier frame.
  void BeginFrame();
  void EndFrame() { pressedThisFrame_ = releasedThisFrame_ = false; }

  Vector2 Position() const { return position_; }
  bool Held() const { return held_; }
  bool PressedThisFrame() const { return pressedThisFrame_; }
  bool ReleasedThisFrame() const { return releasedThisFrame_; }
  GameObject* Pressed() const { return pressed_.Get(); }

 private:
  enum class Kind { Down, Move, Up };
  struct Report {
    Kind kind;
    Vector2 position;
  };
  template <class Fn>
  static void Send(GameObject* target, Fn&& call);
  GameObject* HitAt(Vector2 position) const;
  void HandleDown(Vector2 position);
  void HandleUp(Vector2 position);

  HitTest hitTest_;
  std::vector<Report> queue_;
  Vector2 position_{0, 0};
  Vector2 pressPosition_{0, 0};
  Vector2 lastDragPosition_{0, 0};
  bool held_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  Ref<GameObject> pressed_;
};

}  // namespace engine
