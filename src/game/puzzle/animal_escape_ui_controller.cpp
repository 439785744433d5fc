/*
 * Keeps the sound icons, the listener volume and the stored sound value in step, and runs scene
 * loading behind a panel. Start takes the live listener volume as the truth and writes it to the
 * store, while SetAudio pushes a new state to all of them. SceneLoadSimple starts the load and
 * FollowLoad polls it each frame to fill the bar.
 */
#include "game/puzzle/animal_escape_ui_controller.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"

namespace game::puzzle {

void AnimalEscapeUIController::Start() {
  const bool on = engine::AudioListener::Volume() > 0;
  engine::SetActive(soundOn, on);
  engine::SetActive(soundOff, !on);
  engine::PreferenceStore::Current().SetFloat(game::keys::kSound, on ? 1.0f : 0.0f);
  Initializer = gameObject().world().Find("Initialiser");
}

void AnimalEscapeUIController::SetAudio(bool state) {
  engine::PreferenceStore::Current().SetFloat(game::keys::kSound, state ? 1.0f : 0.0f);
  engine::SetActive(soundOn, state);
  engine::SetActive(soundOff, !state);
  engine::AudioListener::SetVolume(state ? 1.0f : 0.0f);
}

void AnimalEscapeUIController::PauseGame() { engine::SetActive(PausePanel, true); }

void AnimalEscapeUIController::SetTimeScale(float time) { engine::Time::SetTimeScale(time); }

void AnimalEscapeUIController::SceneLoadSimple(const std::string& scene) {
  engine::SetActive(Loading, true);
  operation = gameObject().world().Scenes().LoadSceneAsync(scene);
  if (!operation) {
    engine::Log::Error("AnimalEscape: no scene named '" + scene + "' to load");
    engine::SetActive(Loading, false);
    return;
  }
  StartRoutine(FollowLoad());
}

engine::Routine AnimalEscapeUIController::FollowLoad() {
  while (operation && !operation->IsDone()) {
    // Dividing by 0.9 makes the bar full at a progress of 0.9: 0.45 shows as half, and the clamp
    // holds higher values at 1.
    if (LoadingSlider) LoadingSlider->SetFillAmount(std::clamp(operation->Progress() / 0.9f, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
}

}  // namespace game::puzzle
