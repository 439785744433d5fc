// FrameDispatch: the scene's initialisation, per-frame and per-physics-step
// callback lists. The scene's GameManager is the dispatcher that runs them;
// components of every subsystem register here without knowing it, and
// registering does nothing while the scene has no dispatcher.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"

namespace game {

class FrameDispatch : public engine::Component {
 public:
  using Tick = engine::CallbackList<void()>;
  using Entry = engine::Callback<void()>;

  Tick m_InitAllBehavior;
  Tick m_TickUpdate;
  Tick m_FixedTickUpdate;

  // The scene's dispatcher: the one that claimed the slot, else the first found.
  static FrameDispatch* Current();

  static void AddTick(Entry entry);
  static void RemoveTick(const Entry& entry);
  static void AddFixedTick(Entry entry);
  static void RemoveFixedTick(const Entry& entry);
  static void AddInit(Entry entry);

 protected:
  static void ClaimDispatch(FrameDispatch* self);

 private:
  static inline engine::Ref<FrameDispatch> current_;
};

}  // namespace game
