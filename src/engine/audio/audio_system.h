// AudioSystem: the world's audio. It owns the device (silent unless the window
// installs a real one or a run records to a file), the listener volume and
// place, and the list of sources that are sounding, which it advances by real
// time at the start of every frame (re-levelling the ones that fade with
// distance). With nothing playing it only tells the device the time.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world_system.h"
#include "engine/math/vector.h"

namespace engine {

class AudioSource;

class AudioListener;

class AudioSystem : public WorldSystem {
 public:
  AudioSystem();

  AudioDevice& Device() { return *device_; }
  void SetDevice(std::unique_ptr<AudioDevice> device);
  VoiceId NextVoice() { return ++lastVoice_; }

  float ListenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  // Where distance is heard from: the enabled listener, else the origin.
  Vector3 ListenerPosition() const;
  void SetListener(AudioListener* listener);

  void Add(AudioSource& source);
  std::size_t PlayingCount() const { return sources_.size(); }
  void BeginFrame() override;

 private:
  friend class AudioListener;
  std::unique_ptr<AudioDevice> device_;
  float listenerVolume_ = 1;
  VoiceId lastVoice_ = 0;
  Ref<AudioListener> listener_;
  std::vector<Ref<AudioSource>> sources_;
};

// AudioListener: the ears of the scene (on the main camera). Its volume is the
// master volume of every source; 3D sources fade with distance from it.
class AudioListener : public Component {
 public:
  static float Volume();
  static void SetVolume(float volume);
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
