/*
 * Runs the character selection screen: it shows one model at a time, sells locked ones and leads
 * on to the next scene. The stored character id ties it together: ActivateEquippedCharacter reads
 * it, SelectChar shows the matching model and stores the id only if that character is unlocked,
 * and BuyCharacter unlocks and then selects again. SelectChar also sets CurrentAccessoryManager,
 * which the purchase, back and panel methods work on. CurrentStepNum decides how the next button
 * is bound and which panels BackStep brings back.
 */
#include "game/customization/char_select.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"
#include "game/core/wallet.h"
#include "game/ads/guarded_ads.h"
#include "game/core/scene_loading.h"
#include "game/core/scene_names.h"
#include "game/ads/guarded_ads.h"

namespace game {

namespace {

// %g drops trailing zeros, so 500.0 reads "500" and 500.9 stays "500.9"; it keeps six significant
// digits.
std::string PriceText(double price) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", price);
  return text;
}

// Buttons bound at run time: every earlier action goes, one stays.
template <class Method, class... Bound>
void Rebind(const engine::Ref<engine::Button>& button, CharSelect* screen, Method method, Bound&&... bound) {
  if (!button) return;
  // Clearing first lets the same button be bound again on each selection without one press running
  // the action several times.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(screen, method, std::forward<Bound>(bound)...);
}

}  // namespace

void CharSelect::Start() {
  UpdateCoins();
  GuardedAds::Analytic("In Character Selection");
  if (Store().GetInt(keys::kMainMenuTutorialComplete1) == 1) {
    engine::SetActive(TutorialPlay, false);
    // The hoverboard tutorial waits its turn: it shows only after the main menu tutorial is
    // complete, and until its own flag is 1.
    engine::SetActive(HoverboardTutorial, Store().GetInt(keys::kHoverboardTutorialCharSelect) != 1);
  } else {
    engine::SetActive(TutorialPlay, true);
    engine::SetActive(HoverboardTutorial, false);
  }
  Initialize();
}

void CharSelect::Initialize() {
  CurrentStepNum = 0;
  // The unlock flags must be loaded before ActivateEquippedCharacter, because SelectChar branches
  // on Is_Unlocked.
  CheckCharacterUnLockState();
  ActivateEquippedCharacter();
  AssignNextStepButtonEvent();
  Rebind(HairstyleButton, this, &CharSelect::LoadItemshair);
  Rebind(OutfitTopButton, this, &CharSelect::LoadItemsOutfitTop);
  Rebind(OutfitBottomButton, this, &CharSelect::LoadItemsOutfitBottom);
  Rebind(ShoesButton, this, &CharSelect::LoadItemsShoes);
  Rebind(AccessoriesButton, this, &CharSelect::LoadItemsAccessories);
  UpdateCoins();
  engine::SetActive(BaseSelectPanel, true);
  engine::SetActive(AccessorySelectPanel, false);
  engine::SetActive(AccessoryTypePanel, false);
  Store().SetInt(keys::Hoverboard(0), 1);
}

// Looks a manager up by its CharacterId, not by its place in the list. Unset models and models
// without a manager are skipped, the first match wins, and null means that no model carries the
// id.
AcessoryManager* CharSelect::ManagerOf(int characterId) const {
  for (const auto& model : SelectionCharaceters) {
    AcessoryManager* manager = model ? model->GetComponent<AcessoryManager>() : nullptr;
    if (manager && manager->CharacterId == characterId) return manager;
  }
  return nullptr;
}

void CharSelect::CheckCharacterUnLockState() {
  for (const auto& model : SelectionCharaceters)
    if (AcessoryManager* manager = model ? model->GetComponent<AcessoryManager>() : nullptr) {
      manager->CheckIfCharacterIsUnlocked();
      manager->CheckAllItems();
    }
}

void CharSelect::ActivateEquippedCharacter() {
  int id = Store().GetInt(keys::kCharacter);
  // A stored id that no model carries (an old save, a removed character)
  // shows the first character rather than nobody.
  if (!ManagerOf(id)) {
    engine::GameObject* first = engine::ObjectAt(SelectionCharaceters, 0);
    AcessoryManager* manager = first ? first->GetComponent<AcessoryManager>() : nullptr;
    if (manager) {
      engine::Log::Info("character selection: no character " + std::to_string(id) +
                        "; showing character " + std::to_string(manager->CharacterId));
      id = manager->CharacterId;
    }
  }
  // If the first model can't stand in either, the id stays as stored and SelectChar hides all the
  // models.
  CurrentSelectedCharacterID = id;
  SelectChar(id);
  // Comes after SelectChar, which shows this button when the character is locked.
  if (BuyButton) BuyButton->gameObject().SetActive(false);
}

// Shows the model whose manager carries this id, then sets the screen up for an owned or a locked
// character. The index is a CharacterId, unlike the one ActivateCharacter takes.
void CharSelect::SelectChar(int index) {
  CurrentSelectedCharacterID = index;
  for (const auto& model : SelectionCharaceters) {
    if (!model) continue;
    AcessoryManager* manager = model->GetComponent<AcessoryManager>();
    bool match = manager && manager->CharacterId == index;
    model->SetActive(match);
    if (match) {
      CurrentAccessoryManager = manager;
      engine::SetActive(manager->SelectedIndicator, true);
    }
  }
  AcessoryManager* current = CurrentAccessoryManager.Get();
  if (!current) return;
  engine::SetText(BuyPrice, PriceText(current->CharacterPrice));
  if (current->Is_Unlocked) {
    // Only an unlocked character becomes the stored choice. Looking at a locked one leaves the
    // store as it was, so ActivateEquippedCharacter later goes back to the last owned character.
    Store().SetInt(keys::kCharacter, index);
    HidePurchase();
    if (NextButton) NextButton->gameObject().SetActive(true);
    // The loop above only turns an indicator on, so all of them are cleared here before the
    // current one is lit.
    for (const auto& model : SelectionCharaceters)
      if (AcessoryManager* manager = model ? model->GetComponent<AcessoryManager>() : nullptr)
        engine::SetActive(manager->SelectedIndicator, false);
    engine::SetActive(current->SelectedIndicator, true);
    return;
  }
  engine::SetActive(LockImage, true);
  if (BuyButton) BuyButton->gameObject().SetActive(true);
  engine::SetActive(BuyPriceBox, true);
  // With the next button hidden, the player can't go on with a character that isn't bought.
  if (NextButton) NextButton->gameObject().SetActive(false);
  engine::SetActive(current->SelectedIndicator, false);
  Rebind(BuyButton, this, &CharSelect::BuyCharacter);
}

void CharSelect::BuyCharacter() {
  AcessoryManager* current = CurrentAccessoryManager.Get();
  if (!current) return;
  // The price is compared unrounded and paid truncated: 500.9 with 600 leaves 100.
  if (Wallet::Covers(Currency::Duzivari, current->CharacterPrice)) {
    GuardedAds::Analytic("Bought " + current->gameObject().Name());
    Wallet::Pay(Currency::Duzivari, current->CharacterPrice);
    // Stores the unlock and refreshes Is_Unlocked, so the SelectChar call below takes the owned
    // branch and stores this id. ActivateEquippedCharacter then reads the same id back; selecting
    // before unlocking would show the purchase controls again.
    current->UnlockCharacter();
    SelectChar(CurrentSelectedCharacterID);
    CheckCharacterUnLockState();
    ActivateEquippedCharacter();
  } else {
    engine::SetActive(NotenoughCashPanel, true);
    engine::Log::Info("not nough cash");
  }
  UpdateCoins();
}

void CharSelect::SelectGender(int index) { Store().SetInt(keys::kCurrentHuman, index); }

// The index is a position in SelectionCharaceters. All models are hidden first, so at most one is
// left showing, and neither the stored choice nor CurrentAccessoryManager changes.
void CharSelect::ActivateCharacter(int index) {
  for (const auto& model : SelectionCharaceters) engine::SetActive(model, false);
  if (engine::GameObject* model = engine::ObjectAt(SelectionCharaceters, index)) model->SetActive(true);
}

void CharSelect::AssignNextStepButtonEvent() {
  // BackStep lowers the step without a floor, so it can be negative here; the button then keeps
  // the actions it has.
  if (!NextButton || CurrentStepNum < 0) return;
  if (CurrentStepNum > 0) NextButton->onClick.RemoveAllListeners();
  // At step 0 this adds to the actions already there; the loader ignores a
  // second request for the scene it is loading, so one press loads once.
  NextButton->onClick.AddListener(this, &CharSelect::LoadNextScene, std::string(scenes::kModeSelect));
}

// Step 2 goes back to the accessory types and step 1 to the base panel. At other steps no panel
// changes, but the counter still drops and the worn items are reloaded.
void CharSelect::BackStep() {
  if (CurrentStepNum == 2) {
    engine::SetActive(BaseSelectPanel, false);
    engine::SetActive(AccessoryTypePanel, true);
    engine::SetActive(AccessorySelectPanel, false);
    for (const auto& button : TempAcessoryItemsButtons)
      if (button) engine::World::Get().Destroy(*button);
    // The buttons were destroyed just above, so their references are dropped with them.
    TempAcessoryItemsButtons.clear();
  } else if (CurrentStepNum == 1) {
    if (NextButton) NextButton->onClick.AddListener(this, &CharSelect::LoadNextScene, std::string(scenes::kModeSelect));
    engine::SetActive(BaseSelectPanel, true);
    engine::SetActive(AccessoryTypePanel, false);
    engine::SetActive(AccessorySelectPanel, false);
  }
  CurrentStepNum -= 1;
  // Reads the stored flags again, so the model goes back to the items recorded as worn.
  if (CurrentAccessoryManager) CurrentAccessoryManager->CheckAllItems();
}

// Common part of the two GoTo methods: it selects the stored character again, binds the next
// button for the current step and leaves one panel open.
void CharSelect::ReturnToPanel(const engine::Ref<engine::GameObject>& panel) {
  ActivateEquippedCharacter();
  AssignNextStepButtonEvent();
  engine::SetActive(BaseSelectPanel, false);
  engine::SetActive(AccessoryTypePanel, false);
  engine::SetActive(AccessorySelectPanel, false);
  engine::SetActive(HoverboardSelectPanel, false);
  // Must come last, since the panel passed in can be one of the four just hidden.
  engine::SetActive(panel, true);
  if (CurrentAccessoryManager) CurrentAccessoryManager->CheckAllItems();
}

void CharSelect::GoToBaseSelection() {
  ReturnToPanel(BaseSelectPanel);
  ShowFullBody();
}

void CharSelect::GoToAcessoriesType() {
  ReturnToPanel(AccessoryTypePanel);
  // ReturnToPanel selects a character again, and for a locked one that shows the price and hides
  // the next button. These lines undo that for the accessory step, so they have to follow it.
  engine::SetActive(BuyPriceBox, false);
  if (BuyButton) BuyButton->gameObject().SetActive(false);
  if (NextButton) NextButton->gameObject().SetActive(true);
  ShowFullBody();
}

void CharSelect::ShowFullBody() {
  if (FullBodyView) PlaceCamera(*FullBodyView, BodyCamZoomFactor);
  if (AcessoryManager* current = CurrentAccessoryManager.Get())
    if (auto* animator = current->GetComponent<engine::Animator>(); animator && current->AnimatorController)
      animator->SetController(current->AnimatorController);
  ClearItems();
}

// Copies position and rotation from the given transform. The size is the camera's orthographic
// size, so a smaller value zooms in.
void CharSelect::PlaceCamera(const engine::Transform& place, float size) {
  if (!CustomizationCam) return;
  CustomizationCam->transform().SetPosition(place.Position());
  CustomizationCam->transform().SetRotation(place.Rotation());
  CustomizationCam->orthographicSize = size;
}

void CharSelect::HidePurchase() {
  engine::SetActive(LockImage, false);
  if (BuyButton) BuyButton->gameObject().SetActive(false);
  engine::SetActive(BuyPriceBox, false);
}

void CharSelect::ShowPriceOf(int price) { engine::SetText(BuyPrice, std::to_string(price)); }

void CharSelect::LoadNextScene(const std::string& SceneName) { LoadSceneSimple(SceneName); }

void CharSelect::LoadSceneSimple(const std::string& SceneName) {
  // Sets normal speed before the load, so that a slowed or stopped time scale isn't carried into
  // the next scene.
  engine::Time::SetTimeScale(1);
  // The empty second member means no progress bar, only the loading screen. The result is null
  // when the scene isn't registered.
  asynLoading = StartSceneLoad(SceneName, {loading, {}});
}

void CharSelect::GetCoinsFromAds(int amount) {
  Wallet::Add(Currency::Duzivari, amount);
  GuardedAds::Rewarded("no ads");
  engine::SetActive(CashReceviedPanel, true);
  UpdateCoins();
}

void CharSelect::GetCoinsSimple(int amount) {
  Wallet::Add(Currency::Duzivari, amount);
  UpdateCoins();
}

void CharSelect::BackButton() {
  engine::World::Get().Scenes().LoadScene(scenes::kMainMenu);
  UpdateCoins();
}

void CharSelect::RateUs() { GuardedAds::Rating(); }

void CharSelect::GoogleAnalytic(const std::string& Msg) { GuardedAds::Analytic(Msg); }

// Reads the balance from the store each time. The methods here that add or spend coins call this
// afterwards, once the new balance is stored; a new one has to do the same to keep the label
// right.
void CharSelect::UpdateCoins() { engine::SetText(Coins, std::to_string(Store().GetInt(keys::kDuzivari))); }

}  // namespace game
