#include "engine/audio/sdl_audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kRate = 44100;

// The mixer runs on SDL's audio thread; every change from the game thread
// happens under the device lock.
class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice() : mixer_(kRate) {}
  ~SdlAudioDevice() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Opens the card with this object as the callback's target; false if none.
  bool Open() {
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Fill;
    want.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (device_ == 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  void StartVoice(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop) override {
    Locked([&] { mixer_.Start(voice, clip, volume, pitch, loop); });
  }
  void SetVoiceVolume(VoiceId voice, float volume) override {
    Locked([&] { mixer_.SetVolume(voice, volume); });
  }
  void StopVoice(VoiceId voice) override {
    Locked([&] { mixer_.Stop(voice); });
  }

 private:
  static void Fill(void* self, Uint8* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(sizeof(float));
    std::fill(out, out + frames, 0.0f);
    static_cast<SdlAudioDevice*>(self)->mixer_.Mix(out, frames);
  }
  template <class Fn>
  void Locked(Fn&& fn) {
    SDL_LockAudioDevice(device_);
    fn();
    SDL_UnlockAudioDevice(device_);
  }

  SDL_AudioDeviceID device_ = 0;
  AudioMixer mixer_;
};

// A machine with no sound card and no sound server: asking SDL anyway makes
// the sound libraries print a screenful of their own errors.
bool NoSoundHere() {
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return false;
  std::error_code ignored;
  if (std::filesystem::exists("/dev/snd", ignored)) return false;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime) return true;
  for (const char* server : {"pulse/native", "pipewire-0"})
    if (std::filesystem::exists(std::filesystem::path(runtime) / server, ignored)) return false;
  return true;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice() {
  if (NoSoundHere()) {
    Log::Warning("audio: no sound card or sound server here, playing silently");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no sound system, playing silently (") + SDL_GetError() + ")");
    return nullptr;
  }
  auto device = std::make_unique<SdlAudioDevice>();
  if (!device->Open()) {
    Log::Warning(std::string("audio: cannot open the sound device, playing silently (") +
                 SDL_GetError() + ")");
    return nullptr;  // the destructor leaves the subsystem again
  }
  return device;
}

}  // namespace engine
