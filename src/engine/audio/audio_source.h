// AudioSource: plays clips from an object. Play() starts the source's clip from
// the beginning; PlayOneShot() layers a clip over it without touching it. The
// source is playing while its clip or any one-shot still sounds: a clip ends
// after its length (divided by pitch) in real time, unless it loops. Playing
// needs the source enabled on an active object; disabling it stops it.
// A 3D source (spatialBlend above 0) fades with its distance to the
// listener: full up to minDistance, silent from maxDistance.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  bool playOnAwake = true;
  float pitch = 1;
  float spatialBlend = 0;  // 0: heard the same everywhere, 1: fully by distance
  float minDistance = 2;
  float maxDistance = 40;

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  void Play();
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  // Seconds into the source's own clip.
  float Time() const { return main_.time; }
  // What the device hears: volume, mute, distance and the listener's volume together.
  float EffectiveVolume(float scale = 1) const;

  void OnEnable() override;
  void OnDisable() override;

  // Advances every voice by dt; the audio system calls it once a frame.
  void Advance(float dt);
  // Re-levels the voices after the listener's volume changed.
  void Relevel();
  // Has voices (playing or paused) the audio system must keep advancing.
  bool HasVoices() const { return main_.active || !oneShots_.empty(); }

 private:
  friend class AudioSystem;
  struct Voice {
    VoiceId id = 0;
    AudioClipPtr clip;
    float time = 0;
    float scale = 1;
    bool looping = false;
    bool active = false;
  };
  bool StartVoice(Voice& voice, const AudioClipPtr& c, float scale, bool looping);
  void StopVoice(Voice& voice);
  bool VoiceEnded(const Voice& voice) const;
  void Register();

  float volume_ = 1;
  bool mute_ = false;
  bool paused_ = false;
  bool registered_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
