/*
 * Makes the pads, trigger columns and locks that stations are built from, and connects an
 * enclosure to the chapter telling its story. A lock combines a pad, a padlock shape and a trigger
 * whose listeners rewire the one shared unlock panel each time someone steps on. LeadTo and
 * StoryHooks::Complete both reach the chapter through the enclosure's EnclosureChapterObjective,
 * which is set after the stations are built, so both test it at the moment of the call.
 */
#include "content/zoo/stations/station_parts.h"

#include "content/shapes.h"
#include "content/trigger_volume.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/scripting/trigger_events.h"
#include "game/player/path_manager.h"
#include "game/zoo/interactive_hud.h"
#include "game/zoo/objectives_manager.h"
#include "game/zoo/game_progress_manager.h"

namespace content::zoo {

using engine::GameObject;
using engine::Ref;

namespace {
constexpr engine::Color kLock{0.85f, 0.15f, 0.15f, 1};
}  // namespace

// The enum value is used as the index into the chapter's objectives, so AdoptAnimal completes
// objective 1. With no chapter wired the call does nothing.
void StoryHooks::Complete(ZooObjective objective) const {
  if (enclosure_ && enclosure_->EnclosureChapterObjective)
    enclosure_->EnclosureChapterObjective->ObjectiveComplete(static_cast<int>(objective));
}

void LeadTo(game::AnimalEnlosureObjects& enclosure, std::optional<ZooObjective> objective, bool now) {
  // Stays null for no objective, a missing purchase point or an unset station field; each case
  // ends in a null hud, which clears the chapter's target as well.
  GameObject* place = nullptr;
  if (objective == ZooObjective::BuyEnclosure) {
    engine::Transform* point = enclosure.transform().Find(kPurchasePoint);
    place = point ? &point->gameObject() : nullptr;
  } else if (objective == ZooObjective::AdoptAnimal) {
    place = enclosure.AnimalAdoptionStation.Get();
  } else if (objective == ZooObjective::UnlockFeeding) {
    place = enclosure.AnimalFeedingStaionLock.Get();
  }
  game::InteractiveHUD* hud = place ? place->GetComponent<game::InteractiveHUD>() : nullptr;
  if (game::ObjectivesManager* objectives = enclosure.EnclosureChapterObjective.Get())
    objectives->EnclosureInteractiveHUD = hud;
  if (!now) return;
  if (hud)
    hud->ButtonFuncitonality();
  else if (game::PathManager* path = game::PathManager::Instance())
    path->ManuallyAssignTarget(nullptr);  // back to the markers of the map
}

GameObject& MakePad(StationContext& context, const std::string& name, engine::Color color) {
  return MakeShape(context.scene, name, Shape::Cylinder, context.at, {2, 0.1f, 2}, color, &context.root.transform());
}

GameObject& MakeStationTrigger(StationContext& context, GameObject& pad, const std::string& name) {
  return MakeTriggerVolume(context.scene, name, pad, {0, 10, 0}, {1.2f, 20, 1.2f}).gameObject();
}

// Stepping on the lock prices the unlock panel and points its button at this
// station; stepping off closes the panel.
GameObject& BuildStationLock(StationContext& context, const std::string& name,
                             std::function<void(game::AnimalEnlosureObjects&)> unlocked) {
  GameObject& lock = MakePad(context, name, kLock);
  lock.AddComponent<game::InteractiveHUD>();
  MakeShape(context.scene, name + "Padlock", Shape::Box, {0, 8, 0}, {0.4f, 6, 0.4f}, kLock, &lock.transform());
  auto& trigger = *MakeStationTrigger(context, lock, name + "Trigger").GetComponent<game::TriggerEvents>();
  Ref<game::GameProgressManager> zoo = context.zoo;
  Ref<engine::Button> unlockButton = context.shared.unlockButton;
  Ref<GameObject> panel = context.shared.unlockPanel;
  Ref<game::AnimalEnlosureObjects> enclosure(&context.enclosure);
  int price = context.station.price;
  // Copies what it needs out of the context, so the listener does not depend on the context
  // outliving the build.
  trigger.EnterEvent.AddListener([zoo, unlockButton, panel, enclosure, price, unlocked] {
    if (!zoo || !enclosure) return;
    zoo->SetCost(price);
    // All locks share these events and this button. Without clearing, stepping on lock A and then
    // on lock B would leave A's callback in place, and paying for B would unlock both.
    zoo->UnlockEvents.RemoveAllListeners();
    zoo->UnlockEvents.AddListener([enclosure, unlocked] {
      if (enclosure) unlocked(*enclosure);
    });
    if (unlockButton) {
      unlockButton->onClick.RemoveAllListeners();
      unlockButton->onClick.AddListener(zoo, &game::GameProgressManager::UnlockItem, price);
    }
    if (panel) panel->SetActive(true);
  });
  trigger.ExitEvent.AddListener(engine::HideObject(panel));
  return lock;
}

}  // namespace content::zoo
