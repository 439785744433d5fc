/*
 * Builds an enclosure's adoption pad, whose trigger initializes the enclosure's AnimalsDataManager
 * on entry, and hands the pad to the enclosure as its adoption station.
 */
#include "content/zoo/stations/station_builders.h"
#include "content/zoo/stations/station_parts.h"
#include "engine/core/world.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/scripting/trigger_events.h"
#include "game/zoo/interactive_hud.h"

namespace content::zoo {

// Stepping on the pad opens the enclosure's adoption panel.
void BuildAdoptionStation(StationContext& context) {
  engine::GameObject& pad = MakePad(context, "AnimalAdoptionStation", {0.95f, 0.8f, 0.2f, 1});
  auto& trigger = *MakeStationTrigger(context, pad, "AdoptionTrigger").GetComponent<game::TriggerEvents>();
  engine::Ref<game::AnimalEnlosureObjects> enclosure(&context.enclosure);
  trigger.EnterEvent.AddListener([enclosure] {
    // The manager is looked up at each entry, so one assigned after the station was built is still
    // found; without one, entering does nothing.
    if (enclosure && enclosure->AnimalsDataManager) enclosure->AnimalsDataManager->Initialize();
  });
  context.enclosure.AnimalAdoptionStation = &pad;
  pad.AddComponent<game::InteractiveHUD>();
}

}  // namespace content::zoo
