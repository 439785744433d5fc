/*
 * Keeps the time and level of one source's voices while the device makes the sound. Starting a
 * voice takes a fresh id, hands the clip to the device and registers the source with the audio
 * system. That system then calls Advance, which stops and drops voices that have run their length.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// std::clamp would let a NaN through, so NaN becomes silence first.
float Clamp01(float v) { return std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

float AudioSource::EffectiveVolume(float scale) const {
  if (mute_) return 0;
  AudioSystem* audio = gameObject().world().FindSystem<AudioSystem>();
  float level = volume_ * scale * (audio ? audio->ListenerVolume() : 1);
  if (spatialBlend > 0 && audio) {
    float d = Distance(transform().Position(), audio->ListenerPosition());
    // The floor keeps equal distances from dividing by zero.
    float span = std::max(maxDistance - minDistance, 0.01f);
    float falloff = std::clamp(1 - (d - minDistance) / span, 0.0f, 1.0f);
    // The falloff is squared: with distances 2 and 40, a listener 21 away gives 0.5, so a full
    // blend leaves 0.25 of the level and a half blend 0.625.
    level *= 1 - Clamp01(spatialBlend) * (1 - falloff * falloff);
  }
  return level;
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  Relevel();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  Relevel();
}

void AudioSource::Relevel() {
  AudioSystem* audio = gameObject().world().FindSystem<AudioSystem>();
  if (!audio) return;
  if (main_.active) audio->Device().SetVoiceVolume(main_.id, EffectiveVolume(main_.scale));
  for (const Voice& v : oneShots_) audio->Device().SetVoiceVolume(v.id, EffectiveVolume(v.scale));
}

void AudioSource::Register() {
  // A second entry would advance the source twice a frame. The audio system clears the flag when
  // it drops the source.
  if (registered_) return;
  registered_ = true;
  gameObject().world().System<AudioSystem>().Add(*this);
}

bool AudioSource::StartVoice(Voice& voice, const AudioClipPtr& c, float scale, bool looping) {
  if (!c || !IsActiveAndEnabled()) return false;
  AudioSystem& audio = gameObject().world().System<AudioSystem>();
  voice = Voice{audio.NextVoice(), c, 0, scale, looping, true};
  audio.Device().StartVoice(voice.id, *c, EffectiveVolume(scale), pitch, looping);
  Register();
  return true;
}

void AudioSource::StopVoice(Voice& voice) {
  if (!voice.active) return;
  if (AudioSystem* audio = gameObject().world().FindSystem<AudioSystem>())
    audio->Device().StopVoice(voice.id);
  voice.active = false;
}

void AudioSource::Play() {
  // StartVoice overwrites the id, so the old voice has to be stopped while its id is still known.
  StopVoice(main_);
  paused_ = false;
  StartVoice(main_, clip, 1, loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  Voice v;
  if (StartVoice(v, oneShot, volumeScale, false)) oneShots_.push_back(std::move(v));
}

void AudioSource::Stop() {
  StopVoice(main_);
  for (Voice& v : oneShots_) StopVoice(v);
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() { paused_ = true; }
void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::IsPlaying() const { return !paused_ && (main_.active || !oneShots_.empty()); }

bool AudioSource::VoiceEnded(const Voice& voice) const {
  if (voice.looping) return false;
  const float speed = pitch > 0 ? pitch : 1;
  // A 2 s clip at pitch 2 ends once its voice time reaches 1 s.
  return voice.time * speed >= voice.clip->length;
}

void AudioSource::Advance(float dt) {
  if (paused_) return;
  if (main_.active) {
    main_.time += dt;
    // One pass of a 3 s clip at pitch 1.5 takes 2 s, so the time wraps there. Zero length is left
    // out because fmod by zero gives NaN.
    if (main_.looping && main_.clip->length > 0)
      main_.time = std::fmod(main_.time, main_.clip->length / (pitch > 0 ? pitch : 1));
    if (VoiceEnded(main_)) StopVoice(main_);
  }
  for (Voice& v : oneShots_) {
    v.time += dt;
    if (VoiceEnded(v)) StopVoice(v);
  }
  std::erase_if(oneShots_, [](const Voice& v) { return !v.active; });
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
