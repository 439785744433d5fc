// Stations that have no activity yet: a grey pad, hidden, so the enclosure's
// field points at something when the activity arrives.
#include "content/zoo/stations/station_builders.h"
#include "content/zoo/stations/station_parts.h"
#include "engine/core/world.h"
#include "game/enclosures/animal_enclosure.h"

namespace content::zoo {

namespace {
engine::GameObject& IdlePad(StationContext& context, const char* name) {
  engine::GameObject& pad = MakePad(context, name, {0.6f, 0.6f, 0.6f, 1});
  pad.SetActive(false);
  return pad;
}
}  // namespace

void BuildToyStation(StationContext& context) { context.enclosure.ToyStation = &IdlePad(context, "ToyStation"); }

void BuildSpecialInteractionStation(StationContext& context) {
  context.enclosure.SpecialInteractionStation = &IdlePad(context, "SpecialInteractionStation");
}

}  // namespace content::zoo
