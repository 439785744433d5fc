// AudioSystem: the world's audio. It owns the device (silent unless the window
// installs a real one), the listener volume, and the list of sources that are
// sounding, which it advances by real time at the start of every frame. With
// nothing playing it does no work.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world_system.h"

namespace engine {

class AudioSource;

class AudioSystem : public WorldSystem {
 public:
  AudioSystem();

  AudioDevice& Device() { return *device_; }
  void SetDevice(std::unique_ptr<AudioDevice> device);
  VoiceId NextVoice() { return ++lastVoice_; }

  float ListenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);

  void Add(AudioSource& source);
  std::size_t PlayingCount() const { return sources_.size(); }
  void BeginFrame() override;

 private:
  std::unique_ptr<AudioDevice> device_;
  float listenerVolume_ = 1;
  VoiceId lastVoice_ = 0;
  std::vector<Ref<AudioSource>> sources_;
};

// AudioListener: the ears of the scene (on the main camera). Its volume is the
// master volume of every source.
class AudioListener : public Component {
 public:
  static float Volume();
  static void SetVolume(float volume);
};

}  // namespace engine
