/*
 * Binds scene-configured events to buttons, replacing whatever listeners the button had. The plain
 * binder forwards a click straight to its own event. The unlock binder goes the long way round: a
 * click asks GameProgressManager to take the payment, and only a successful payment raises
 * UnlockEvents, which runs the panel's action.
 */
#include "game/zoo/button_binders.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

namespace {

constexpr const char* kMissingButton = "Button missing Assign button events new";

}  // namespace

void AssignButtonEventNew::AssignEvents() {
  if (!Button) return engine::Log::Error(kMissingButton);
  // The handler holds a Ref and tests it on each click, since the button may outlive this
  // component.
  engine::Ref<AssignButtonEventNew> self(this);
  Button->onClick.RemoveAllListeners();
  Button->onClick.AddListener([self] {
    if (self) self->OnButtonClick.Invoke();
  });
}

void AssignButtonEventNew::CancelEvents() {
  if (Button) Button->onClick.RemoveAllListeners();
}

void AssignUnlockPanelEvents::Awake() {
  // Zero passes and means a free unlock; only prices below zero are refused.
  if (unlockAmount >= 0) return;
  refused_ = true;
  const std::string message = "AssignUnlockPanelEvents '" + Name() + "': unlockAmount " +
                              std::to_string(unlockAmount) + " is negative";
  if (engine::Scene* scene = gameObject().GetScene())
    scene->ReportDataError(message);
  else
    engine::Log::Error(message);
}

void AssignUnlockPanelEvents::AssignEvents() {
  if (!UnlockButton) return engine::Log::Error(kMissingButton);
  // A refused price would pay the player for unlocking.
  if (refused_) return;
  GameProgressManager* zoo = GameProgressManager::Instance();
  if (!zoo) return;
  engine::Ref<AssignUnlockPanelEvents> self(this);
  // UnlockEvents is shared by the whole zoo, so it is emptied first. Otherwise one payment would
  // also run the action of a panel bound earlier.
  zoo->UnlockEvents.RemoveAllListeners();
  zoo->UnlockEvents.AddListener([self] {
    if (self) self->OnUnlock.Invoke();
  });
  zoo->SetCost(unlockAmount);
  // Copied by value, so a click charges the price shown at binding time even if the field changes
  // later.
  const int amount = unlockAmount;
  engine::Ref<GameProgressManager> zooRef(zoo);
  UnlockButton->onClick.RemoveAllListeners();
  UnlockButton->onClick.AddListener([zooRef, amount] {
    if (zooRef) zooRef->UnlockItem(amount);
  });
}

void AssignUnlockPanelEvents::CancelEvents() {
  if (GameProgressManager* zoo = GameProgressManager::Instance()) zoo->UnlockEvents.RemoveAllListeners();
  if (UnlockButton) UnlockButton->onClick.RemoveAllListeners();
}

}  // namespace game
