// The sound card as an AudioDevice, through SDL. OpenSdlAudioDevice returns
// null when there is no audio device (a headless machine), and the caller keeps
// the silent one. The window installs it with AudioSystem::SetDevice.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

std::unique_ptr<AudioDevice> OpenSdlAudioDevice();

}  // namespace engine
