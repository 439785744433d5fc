// Pieces stations are made of: the round pad a station stands on, and the
// locked pad that sells a station through the shared unlock panel.
#pragma once

#include <functional>
#include <string>

#include "content/zoo/stations/station_context.h"

namespace content::zoo {

// A pad at the station's spot; its trigger column (MakeStationTrigger) is
// where the keeper steps in.
engine::GameObject& MakePad(StationContext& context, const std::string& name, engine::Color color);
engine::GameObject& MakeStationTrigger(StationContext& context, engine::GameObject& pad, const std::string& name);

// A red pad at the station's spot offering it for context.station.price on
// the unlock panel; `unlocked` runs once it is paid. Returns the lock.
engine::GameObject& BuildStationLock(StationContext& context, const std::string& name,
                                     std::function<void(game::AnimalEnlosureObjects&)> unlocked);

}  // namespace content::zoo
