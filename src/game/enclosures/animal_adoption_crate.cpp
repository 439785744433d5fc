// The delivery crate of AnimalDataManager: the tap game that fills the bar
// against its decay, the opening that pays for and places the animal, and the
// reveal that hands the controls back.
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/ads/bk_analytics.h"
#include "game/core/pref_keys.h"
#include "game/core/wallet.h"
#include "game/enclosures/animal_adoption.h"
#include "game/player/camera_manager.h"
#include "game/scripting/instance_manager.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

namespace {

// Lets the tap game run with unassigned widgets: an empty reference is skipped. The template
// accepts buttons and sliders alike, since it needs no more than gameObject().
template <class T>
void ShowWidget(const engine::Ref<T>& widget, bool active) {
  if (widget) widget->gameObject().SetActive(active);
}

// Serves both as the slider's upper end and as the opening threshold, so a full-looking bar and an
// open crate mean the same amount.
constexpr float kFullBar = 100;

}  // namespace

void AnimalDataManager::SetSlider(float value) {
  if (TapFillSlider) TapFillSlider->SetValue(value);
}

void AnimalDataManager::PlayCrate(const char* state, float normalizedDuration) {
  if (!DeliveryBox) return;
  if (auto* animator = DeliveryBox->GetComponent<engine::Animator>())
    animator->CrossFade(state, normalizedDuration);
}

void AnimalDataManager::StartDecay() {
  StopSlider = false;
  // A second loop would apply the drop rate twice per frame, so a running one is reused. Clearing
  // StopSlider first also keeps alive a loop that has been told to stop but has not yet resumed to
  // see it.
  if (!decay_.IsRunning()) decay_ = StartRoutine(DecayWhileTapping());
}

engine::Routine AnimalDataManager::DecayWhileTapping() {
  while (!StopSlider) {
    co_await engine::NextFrame{};
    // The flag is tested again because OpenBox can set it while the routine is suspended, and a
    // decay step after that would touch a finished game.
    if (!StopSlider) TapSliderControl();
  }
}

void AnimalDataManager::StartBoxTapGame() {
  StartDecay();
  PlayCrate("BoxIdle", 0);
  SetFocus(true);
  engine::SetActive(HUD, false);
  if (AdoptionCompleteContinueButton) {
    // Old handlers are cleared because the game starts anew for each crate. Left in place, they
    // would pile up and one click would run AdoptionComplete several times.
    AdoptionCompleteContinueButton->onClick.RemoveAllListeners();
    AdoptionCompleteContinueButton->onClick.AddListener(this, &AnimalDataManager::AdoptionComplete);
  }
  if (TapFillSlider) {
    TapFillSlider->SetRange(0, kFullBar);
    TapFillSlider->SetValue(0);
  }
  ShowWidget(TapBoxButton, true);
  ShowWidget(TapFillSlider, true);
  if (TapBoxButton) {
    TapBoxButton->onClick.RemoveAllListeners();
    TapBoxButton->onClick.AddListener(this, &AnimalDataManager::TapBox);
  }
}

void AnimalDataManager::TapBox() {
  // A tap only adds to the amount. The test for a full bar sits in TapSliderControl, so the crate
  // opens from the decay loop on a later frame.
  BoxOpenAmount += BoxOpenAmountIncreaserate;
  SetSlider(BoxOpenAmount);
  PlayCrate("sAHKE", 0);
  ShakeCamera();
}

void AnimalDataManager::TapSliderControl() {
  // The drop comes before the threshold test, so a tap must exceed 100 by that frame's drop. At a
  // rate of 30 and a frame of 0.02 seconds the drop is 0.6: an amount of 100 falls to 99.4 and
  // stays shut, 101 falls to 100.4 and opens.
  if (BoxOpenAmount > 0)
    BoxOpenAmount -= BoxOpenAnountDroprate * engine::Time::DeltaTime();
  else
    BoxOpenAmount = 0;
  SetSlider(BoxOpenAmount);
  if (BoxOpenAmount >= kFullBar) {
    OpenBox();
    StopSlider = true;
  }
}

void AnimalDataManager::OpenBox() {
  BoxOpenAmount = 0;
  SetSlider(0);
  engine::SetActive(BoxTapCam, false);
  PlayCrate("CrateOpen", 0.5f);
  engine::SetActive(AnimalIntroCam, true);
  ShowWidget(TapBoxButton, false);
  ShowWidget(TapFillSlider, false);
  // SelectedAnimalIndex must be a valid position holding an animal, since it is dereferenced
  // without a test.
  const AnimalData& animal = *Animals[SelectedAnimalIndex];
  if (auto* zoo = GameProgressManager::Instance()) engine::SetActive(zoo->AdoptionCompletePanel, true);
  Wallet::Pay(Currency::Vezozur, animal.AdoptionPriceVezozur);
  // The adoption is recorded before CheckAdoptionState and CheckIfFirstAdoption run, so both are
  // called with this animal already marked as adopted.
  animal.SetAdoptedState(true);
  StopSlider = true;
  CurrentlyAdopting = true;
  SpawnAnimal(SelectedAnimalIndex);
  CheckAdoptionState(SelectedAnimalIndex);
  CheckIfFirstAdoption();
  StartRoutine(HideDeliveryBoxLater());
}

engine::Routine AnimalDataManager::HideDeliveryBoxLater() {
  // The delay leaves the crate on screen while its opening animation plays.
  co_await engine::WaitForSeconds{2};
  engine::SetActive(DeliveryBox, false);
}

void AnimalDataManager::AdoptionComplete() {
  engine::SetActive(AnimalIntroCam, false);
  if (auto* zoo = GameProgressManager::Instance())
    engine::SetActive(zoo->AdoptionCompletePanel, false);
  engine::SetActive(HUD, true);
  SetFocus(false);
  ResetAnimalPosition();
  auto& store = engine::PreferenceStore::Current();
  if (store.GetInt(keys::kLionAdoptionTutorial) != 1) {
    // The flag is stored before the event fires, so a listener that reads it finds the tutorial
    // done, and later adoptions skip the event.
    store.SetInt(keys::kLionAdoptionTutorial, 1);
    OnAdoptionTutorialComplete.Invoke();
  }
}

// Services the adoption reaches through other subsystems.
void AnimalDataManager::ShakeCamera() {
  if (auto* cameras = CameraManager::Instance()) cameras->Shake();
}

void AnimalDataManager::SetFocus(bool focus) {
  if (auto* scene = InstanceManager::Instance()) scene->ControlsState(focus);
}

void AnimalDataManager::SendAnalytics(const std::string& event) {
  if (auto* analytics = AnalyticCallHandler::Instance()) analytics->GoogleAnalytic(event);
}

}  // namespace game
