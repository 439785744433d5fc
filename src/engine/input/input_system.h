// InputSystem: the input state of the world, fed by the window, the headless
// script runner and tests, read by the game through Input. Axes, buttons and
// keys keep what was fed before a frame for that frame; "this frame" flags and
// delta axes clear at the end of the frame. Pointer reports reach the object
// under the pointer at the start of the next frame.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/input/input_axis.h"
#include "engine/input/key.h"
#include "engine/input/pointer_raycast.h"
#include "engine/input/pointer_tracker.h"
#include "engine/input/press_states.h"
#include "engine/input/touch_tracker.h"

namespace engine {

// Keyboard keys that drive an axis: -1 while a negative key is held, +1 for a
// positive one. Key::Count leaves a slot unused.
struct AxisKeys {
  Key negative = Key::Count;
  Key positive = Key::Count;
  Key altNegative = Key::Count;
  Key altPositive = Key::Count;
};

class InputSystem : public WorldSystem {
 public:
  InputSystem();

  // Axes: "Horizontal" and "Vertical" (joystick, smoothed) and "Mouse X",
  // "Mouse Y" (movement of the frame) exist from the start.
  void DefineAxis(std::string name, AxisSettings settings);
  void SetAxis(std::string_view name, float value);
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;
  bool HasAxis(std::string_view name) const { return axes_.contains(name); }
  std::vector<std::string> AxisNames() const;

  void PressButton(std::string_view name) { buttons_.Press(std::string(name)); }
  // A button the scene wants on the touch overlay while it needs it ("Pee"
  // during the spray gun); the overlay shows and takes it only then.
  void OfferTouchButton(std::string_view name, bool offered) {
    if (offered) offered_.insert(std::string(name)); else offered_.erase(std::string(name));
  }
  bool TouchButtonOffered(std::string_view name) const { return offered_.contains(std::string(name)); }
  void ReleaseButton(std::string_view name) { buttons_.Release(std::string(name)); }
  bool GetButton(std::string_view name) const { return buttons_.Held(name); }
  bool GetButtonDown(std::string_view name) const { return buttons_.Down(name); }
  bool GetButtonUp(std::string_view name) const { return buttons_.Up(name); }
  // Buttons exist once a key is bound to them or they are defined.
  void DefineButton(std::string_view name) { buttonNames_.emplace(name); }
  bool HasButton(std::string_view name) const { return buttonNames_.contains(name); }
  std::vector<std::string> ButtonNames() const { return {buttonNames_.begin(), buttonNames_.end()}; }

  // Keys also press and release the buttons bound to them.
  void SetKey(Key key, bool down);
  bool GetKey(Key key) const { return keys_.Held(key); }
  bool GetKeyDown(Key key) const { return keys_.Down(key); }
  bool GetKeyUp(Key key) const { return keys_.Up(key); }

  void BeginTouch(int fingerId, Vector2 position) {
    if (Finite("touch", position)) touches_.Begin(fingerId, position);
  }
  void MoveTouch(int fingerId, Vector2 position) {
    if (Finite("touch", position)) touches_.Move(fingerId, position);
  }
  void EndTouch(int fingerId) { touches_.End(fingerId, false); }
  void CancelTouch(int fingerId) { touches_.End(fingerId, true); }
  int TouchCount() const { return touches_.Count(); }
  const Touch& GetTouch(int index) const { return touches_.Get(index); }

  void PointerDown(Vector2 screenPosition) {
    if (Finite("pointer", screenPosition)) pointer_.Down(screenPosition);
  }
  void PointerMove(Vector2 screenPosition) {
    if (Finite("pointer", screenPosition)) pointer_.Move(screenPosition);
  }
  void PointerUp(Vector2 screenPosition) {
    if (Finite("pointer", screenPosition)) pointer_.Up(screenPosition);
  }
  // Presses reach the collider under the pointer along rays from `source`.
  void SetScreenRaySource(ScreenRaySource source) { pointer_.SetHitTest(MakePointerRaycast(std::move(source))); }
  PointerTracker& Pointer() { return pointer_; }
  const PointerTracker& Pointer() const { return pointer_; }

  // Keyboard play: WASD and the arrows drive "Horizontal" and "Vertical",
  // Q and E turn the camera ("Mouse X"), Space is "Jump", Left Shift "Run"
  // and P "Pee" from the start.
  void BindAxisKeys(std::string_view axis, AxisKeys keys);
  void BindButtonKey(std::string_view button, Key key);

  // Everything held is released (the window lost focus).
  void ReleaseAll();

  void BeginFrame() override;
  void EndFrame() override;

 private:
  const InputAxis* FindAxis(std::string_view name) const;
  // Feeds from outside are checked here once; a broken one is logged and dropped.
  static bool Finite(std::string_view what, Vector2 position);
  void ApplyAxisKeys();

  struct AxisKeyBinding {
    AxisKeys keys;
    bool driving = false;  // the keys set the axis last frame
  };
  std::map<std::string, AxisKeyBinding, std::less<>> axisKeys_;
  std::multimap<Key, std::string> buttonKeys_;
  std::set<std::string, std::less<>> buttonNames_;

  std::map<std::string, InputAxis, std::less<>> axes_;
  mutable std::set<std::string, std::less<>> reportedUnknownAxes_;
  PressStates<std::string> buttons_;
  PressStates<Key> keys_;
  TouchTracker touches_;
  std::set<std::string> offered_;
  PointerTracker pointer_;
};

}  // namespace engine
