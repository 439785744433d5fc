/*
 * Restores the player's sound choice when the menu opens, decides whether the first-time pointer
 * shows, and serves the menu's buttons. The sound state lives in two places, the listener volume
 * and a stored preference, and Sound writes both together. Most other handlers pass straight on to
 * the ads, the preferences, the wallet or a scene-loading routine.
 */
#include "game/frontend/main_menu.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/build_info.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/services/link_opener.h"
#include "engine/services/service_settings.h"
#include "game/ads/app_tracking.h"
#include "game/core/pref_keys.h"
#include "game/ads/guarded_ads.h"
#include "game/core/prefs.h"
#include "game/core/scene_loading.h"
#include "game/core/wallet.h"
#include "game/zoo/offers_data_manager.h"
#include "game/ads/guarded_ads.h"

namespace game {

namespace {

engine::AudioSystem& Audio() { return engine::World::Get().System<engine::AudioSystem>(); }

}  // namespace

void MainMenu::Start() {
  engine::Time::SetTimeScale(1);
  GuardedAds::Analytic("MainMenu");
  // Anything but a stored 1 counts as the first time.
  bool firstTime = Store().GetInt(keys::kMainMenuTutorialComplete1) != 1;
  engine::SetActive(TutorialPlay, firstTime);
  if (firstTime) engine::Log::Info("inMainmenuTutorial");
  // The player's mute choice outlives a restart: the listener starts from the
  // stored value, so the step below does not turn the sound back on.
  Audio().SetListenerVolume(Store().GetFloat(keys::kSound, 1));
  // A positive volume is brought to full, so a stored 0.5 becomes 1. When nothing was stored, the
  // default of 1 leads here too, and Sound then writes the key that is read again without a
  // default further down.
  if (Audio().ListenerVolume() > 0) {
    Sound(1);
    ShowSoundButtons(true);
  }
  // Unmutes only the music source. The listener volume still applies on top, so a muted player
  // hears nothing.
  if (engine::GameObject* bgm = engine::World::Get().FindGameObjectWithTag("BGM"))
    if (auto* source = bgm->GetComponent<engine::AudioSource>()) source->SetMute(false);
  float sound = Store().GetFloat(keys::kSound);
  // A muted player skipped the step above and gets the off button here. Exact comparison works
  // because 0 and 1 have exact float values.
  if (sound == 0) ShowSoundButtons(false);
  else if (sound == 1) ShowSoundButtons(true);
  // Both managers are optional here; without an instance the step is skipped.
  if (AppTrackingHandler* tracking = AppTrackingHandler::Instance()) tracking->PopTracking();
  if (OffersDataManager* offers = OffersDataManager::Instance()) offers->FindManagers();
}

void MainMenu::ShowSoundButtons(bool on) {
  engine::SetActive(soundOn, on);
  engine::SetActive(soundOff, !on);
}

void MainMenu::Sound(float value) {
  Audio().SetListenerVolume(value);
  Store().SetFloat(keys::kSound, value);
}

void MainMenu::SceneLoad(const std::string& scene) {
  // The load routine is started first and the interstitial is requested after it; SceneLoadSimple
  // alone loads without an ad.
  SceneLoadSimple(scene);
  GuardedAds::Interstitial("Ads Error");
}

void MainMenu::SceneLoadSimple(const std::string& scene) {
  StartRoutine(LoadSceneWithProgress(scene, {Loading, LoadingSlider}));
}

void MainMenu::MoreGames() { GuardedAds::MoreGames(); }

void MainMenu::ShowAdds() { GuardedAds::Interstitial("Ads Error"); }

void MainMenu::GoogleAnalytic(const std::string& Msg) { GuardedAds::Analytic(Msg); }

void MainMenu::SelectCharacter(int index) { Store().SetInt(keys::kCharacter, index); }

void MainMenu::PressButton() {
  // Without a clip, or without an audio source on this object, the press is silent.
  if (!ButtonSound) return;
  if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(ButtonSound);
}

// Developer handlers: a release build ignores them, so no button in shipped
// scene data can hand out currency or change the game speed.
void MainMenu::AddCash(int amount) {
  if (!engine::kDevelopmentBuild) return;
  Wallet::Add(Currency::Duzivari, amount);
}

void MainMenu::AddGems(int amount) {
  if (!engine::kDevelopmentBuild) return;
  Wallet::Add(Currency::Vezozur, amount);
}

void MainMenu::TimeSet(float value) {
  if (!engine::kDevelopmentBuild) return;
  engine::Time::SetTimeScale(value);
}

void MainMenu::RateUs() { GuardedAds::Rating(); }

void MainMenu::Open_PrivacyPolicy() {
  // The configured link is asked for first, with the scene's PrivacyPolicyLink handed over as the
  // fallback.
  std::string link = engine::ServiceSettings::Get("links.privacy_policy", PrivacyPolicyLink);
  if (!engine::LinkOpener::Open(link)) engine::Log::Warning("privacy policy link could not be opened");
}

}  // namespace game
