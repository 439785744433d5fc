// The game's sounds, made by the synthesiser on first use and kept: taps and
// coins, purchases and unlocks, crate taps and opening, footsteps, care work
// (water, brush, spray), an effect for teleports and confetti, each
// species' call ("Call.Lion"), the "BGM" tune and the zoos' ambiences
// ("Ambience.Birds", "Ambience.Crowd", "Ambience.Water"). A zoo file naming
// a sound that is not here is refused where it is read (Sound returns null).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace content {

engine::AudioClipPtr Sound(std::string_view name);
std::vector<std::string> SoundNames();
// "Call." + species, or an empty name for a species with no call.
std::string SpeciesCall(std::string_view species);

}  // namespace content
