#include "content/sounds/animal_call.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include <random>

namespace content {

void AnimalCall::Start() {
  if (call) StartRoutine(Calls());
}

engine::Routine AnimalCall::Calls() {
  // Its own dice: calls must not move the game's random numbers.
  std::minstd_rand dice(static_cast<unsigned>(InstanceId()) * 2654435761u + 7);
  std::uniform_real_distribution<float> pause(8.0f, 20.0f);
  // A first call soon after it arrives, then now and then.
  float wait = std::uniform_real_distribution<float>(1.0f, 3.0f)(dice);
  while (true) {
    co_await engine::WaitForSeconds{wait};
    wait = pause(dice);
    if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(call, 0.8f);
  }
}

}  // namespace content
