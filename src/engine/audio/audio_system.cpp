/*
 * Drives the device and the sounding sources once a frame, on unscaled time. Sources add
 * themselves when a voice starts and are dropped here once they have none left. The enabled
 * listener supplies the position for distance fading, and a change of its volume re-levels the
 * listed sources at once.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

AudioSystem::AudioSystem() : device_(std::make_unique<SilentAudioDevice>()) {}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
  // A null device is ignored, so Device() can dereference without a check.
  if (device) device_ = std::move(device);
}

void AudioSystem::SetListenerVolume(float volume) {
  listenerVolume_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
  for (const Ref<AudioSource>& s : sources_)
    if (AudioSource* source = s.Get()) source->Relevel();
}

void AudioSystem::Add(AudioSource& source) { sources_.emplace_back(&source); }

Vector3 AudioSystem::ListenerPosition() const {
  if (AudioListener* l = listener_.Get()) return l->transform().Position();
  return {0, 0, 0};
}

void AudioSystem::SetListener(AudioListener* listener) { listener_ = listener; }

void AudioSystem::BeginFrame() {
  const float dt = Time::UnscaledDeltaTime();
  // Runs before the sources advance, so a recording device mixes this span while voices about to
  // end are still in it.
  device_->Advance(dt);
  if (sources_.empty()) return;
  for (std::size_t i = 0; i < sources_.size(); ++i)
    if (AudioSource* s = sources_[i].Get()) {
      s->Advance(dt);
      if (s->spatialBlend > 0) s->Relevel();
    }
  std::erase_if(sources_, [](const Ref<AudioSource>& s) {
    if (s && s->HasVoices()) return false;
    // Without this reset, Register would return early and the source's next sound would not be
    // timed.
    if (s) s->registered_ = false;
    return true;
  });
}

float AudioListener::Volume() { return World::Get().System<AudioSystem>().ListenerVolume(); }
void AudioListener::SetVolume(float volume) { World::Get().System<AudioSystem>().SetListenerVolume(volume); }

void AudioListener::OnEnable() { gameObject().world().System<AudioSystem>().SetListener(this); }

void AudioListener::OnDisable() {
  AudioSystem& audio = gameObject().world().System<AudioSystem>();
  // Another listener may have taken over since; only the current one may clear the place.
  if (audio.listener_.Get() == this) audio.SetListener(nullptr);
}

}  // namespace engine
