// The feeding station: a green pad with a trough and a table of the three
// foods the animal eats, under a lock sold for the station's price (unlocking
// it is the chapter's third objective). Stepping on the pad opens the close-up
// (feeding_close_up.cpp); using a food raises the feed count and reports the
// feeding to the quests.
#include <memory>

#include "content/trigger_volume.h"
#include "content/zoo/stations/care_station_parts.h"
#include "content/zoo/stations/feeding_close_up.h"
#include "content/zoo/stations/station_builders.h"
#include "content/zoo/stations/station_parts.h"
#include "engine/core/log.h"
#include "engine/core/object_actions.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/care/random_task_assigner.h"
#include "game/care/station_item_select_manger.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/player/player_control.h"
#include "game/scripting/event_triggers.h"
#include "game/scripting/instance_manager.h"
#include "game/scripting/trigger_events.h"
#include "game/zoo/game_progress_manager.h"

namespace content::zoo {

using engine::GameObject;
using engine::Ref;

namespace {

constexpr engine::Color kFeeding{0.3f, 0.75f, 0.3f, 1};
constexpr engine::Color kWood{0.55f, 0.38f, 0.2f, 1};
constexpr double kSettleSeconds = 0.5;

void BuildTroughAndTable(StationContext& context, GameObject& root, const std::vector<Food>& foods) {
  engine::Scene& scene = context.scene;
  MakeShape(scene, "Trough", Shape::Box, {0, 0.3f, 1.7f}, {2.2f, 0.5f, 0.7f}, kWood, &root.transform());
  MakeShape(scene, "Table", Shape::Box, {0, 0.75f, 0.55f}, {1.5f, 0.08f, 0.45f}, kWood, &root.transform());
  for (float x : {-0.65f, 0.65f})
    MakeShape(scene, "TableLeg", Shape::Box, {x, 0.37f, 0.55f}, {0.08f, 0.72f, 0.08f}, kWood, &root.transform());
  for (int i = 0; i < 3; ++i) MakeFood(scene, root, foods[i], TableSpot(i), 1);
  MakeFloatingIcon(scene, root, "FeedingSign", 3.2f, kFeeding, Shape::Sphere);
}

// Stepping on the pad opens the close-up; leaving it is the flow's exit.
void WireStation(StationContext& context, GameObject& root, game::StationItemSelectManger& flow) {
  Ref<game::StationItemSelectManger> flowRef(&flow);
  Ref<game::GameProgressManager> zoo = context.zoo;
  Ref<game::AnimalEnlosureObjects> enclosure(&context.enclosure);
  auto& trigger = MakeTriggerVolume(context.scene, "FeedingTrigger", root, {0, 1.5f, 0}, {2.4f, 3, 2.4f});
  GameObject& spot = context.scene.CreateGameObject("FeedingSpot", &root.transform());
  spot.transform().SetLocalPosition(KeeperSpot());
  Ref<engine::Transform> spotRef(&spot.transform());
  // A station that opens under the keeper (bought while standing on its lock)
  // waits for the keeper to step on it: the close-up is not forced on them.
  auto shownAt = std::make_shared<double>(-1);
  root.AddComponent<game::EventTriggers>()->EnabledEvent.AddListener(
      [shownAt] { *shownAt = engine::Time::ElapsedTime(); });
  trigger.EnterEvent.AddListener([flowRef, zoo, spotRef, shownAt, animal = context.enclosureSpec.animal] {
    if (!flowRef || flowRef->gameObject().ActiveSelf()) return;
    if (engine::Time::ElapsedTime() - *shownAt < kSettleSeconds) return;
    if (spotRef) game::PlacePlayer(*spotRef);
    flowRef->IM = game::InstanceManager::Instance();
    if (zoo) {
      zoo->PathActive(false);
      zoo->ActivateHoverboard(false);
    }
    engine::Log::Info("feeding station " + flowRef->gameObject().Name() + " of " + animal + ": open");
    flowRef->gameObject().SetActive(true);
  });
  flow.OnUseItem.AddListener(enclosure, &game::AnimalEnlosureObjects::UpdateFeedingCount);
  flow.OnUseItem.AddListener([zoo, enclosure] {
    if (game::RandomTaskAssigner* quests = ZooQuests(zoo))
      quests->FeedingstationTaskComplete(EnclosureNumber(zoo, enclosure.Get()));
  });
  flow.OnExit.AddListener(engine::HideObject(&flow.gameObject()));
}

}  // namespace

void BuildFeedingStation(StationContext& context) {
  const std::vector<Food> foods = FoodsOf(context.enclosureSpec.animal);
  GameObject& root = MakeStationRoot(context, "FeedingStation");
  MakeStationPad(context, root, kFeeding);
  BuildTroughAndTable(context, root, foods);
  game::StationItemSelectManger& flow = BuildFeedingCloseUp(context, root, foods);
  WireStation(context, root, flow);
  context.enclosure.FeedingStation = &root;
  StoryHooks story = context.story;
  context.enclosure.AnimalFeedingStaionLock =
      &BuildStationLock(context, "AnimalFeedingStaionLock", [story](game::AnimalEnlosureObjects& enclosure) {
        // Before the station opens: a chapter with care objectives leads on to it.
        LeadTo(enclosure, std::nullopt);
        enclosure.UnlockFeedingStation();
        story.Complete(ZooObjective::UnlockFeeding);
      });
}

}  // namespace content::zoo
