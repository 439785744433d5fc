#include "content/shapes.h"
#include "content/zoo/stations/station_builders.h"
#include "content/zoo/stations/station_parts.h"
#include "engine/core/world.h"
#include "game/enclosures/animal_enclosure.h"

namespace content::zoo {

// The trough, under a lock sold for the station's price; unlocking it is the
// chapter's third objective.
void BuildFeedingStation(StationContext& context) {
  constexpr engine::Color kFeeding{0.3f, 0.75f, 0.3f, 1};
  engine::GameObject& pad = MakePad(context, "FeedingStation", kFeeding);
  MakeShape(context.scene, "Trough", Shape::Box, {0, 4, 0}, {0.8f, 4, 0.4f}, kFeeding, &pad.transform());
  context.enclosure.FeedingStation = &pad;
  StoryHooks story = context.story;
  context.enclosure.AnimalFeedingStaionLock =
      &BuildStationLock(context, "AnimalFeedingStaionLock", [story](game::AnimalEnlosureObjects& enclosure) {
        enclosure.UnlockFeedingStation();
        story.Complete(ZooObjective::UnlockFeeding);
        LeadTo(enclosure, std::nullopt);
      });
}

}  // namespace content::zoo
