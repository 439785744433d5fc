// GameManager: the scene's frame dispatcher. Busy components register a
// callback on its per-frame or per-physics-step list instead of being ticked by
// the engine one by one; managers join its initialisation list, which it runs
// once on its first frame before bringing the player into its starting form.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "game/core/instance.h"

namespace game {

class ControllerInputManager;

class GameManager : public engine::Component, public LookupInstance<GameManager> {
 public:
  using Tick = engine::CallbackList<void()>;
  using Entry = engine::Callback<void()>;

  Tick m_InitAllBehavior;
  Tick m_TickUpdate;
  Tick m_FixedTickUpdate;
  // The player's animated body; its object carries the ControllerInputManager.
  engine::Ref<engine::GameObject> Player;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void TimeScale(float time);
  void InitAllBehavior();
  ControllerInputManager* Controller() const { return Controller_.Get(); }

  // Registration helpers for the tick lists; no-ops without a GameManager.
  static void AddTick(Entry entry);
  static void RemoveTick(const Entry& entry);
  static void AddFixedTick(Entry entry);
  static void RemoveFixedTick(const Entry& entry);
  static void AddInit(Entry entry);

 private:
  engine::Ref<ControllerInputManager> Controller_;
};

}  // namespace game
