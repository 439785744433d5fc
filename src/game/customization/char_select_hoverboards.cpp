// The hoverboard half of the selection screen: showing, choosing and buying
// boards, with the character standing on the shown one.
#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/element_at.h"
#include "engine/core/transform.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"
#include "game/customization/char_select.h"
#include "game/core/wallet.h"
#include "game/ads/guarded_ads.h"

namespace game {

namespace {

constexpr const char* kDisplayState = "HoverboardSelection";

void PlayDisplay(const engine::Ref<engine::Animator>& animator) {
  if (animator) animator->Play(kDisplayState);
}

}  // namespace

// ClearItems hides all board models and switches FOW off, so it has to run before the stored board
// is selected and FOW is enabled. In the reverse order the chosen board would vanish again.
void CharSelect::GoToHoverboardSelection() {
  ReturnToPanel(HoverboardSelectPanel);
  ClearItems();
  PlayDisplay(HoverboardsAnimator);
  SelectHoverboard(Store().GetInt(keys::kActiveHoverboard));
  if (FOW) FOW->SetEnabled(true);
}

// Previews a board and, if it is owned, also makes it the active one. An index without a board
// returns before anything on the screen changes.
void CharSelect::SelectHoverboard(int index) {
  const HoverboardData* board = engine::ElementAt(Hoverboards, index);
  if (!board) return;
  if (board->CameraPosition && CustomizationCam) {
    CustomizationCam->transform().SetPosition(board->CameraPosition->Position());
    CustomizationCam->transform().SetRotation(board->CameraPosition->Rotation());
  }
  // Everything is switched off first, so just one model and one glow remain whichever board was
  // shown before.
  for (const HoverboardData& other : Hoverboards) {
    engine::SetActive(other.Hoverboard, false);
    engine::SetActive(other.ButtonGlow, false);
  }
  engine::SetActive(board->Hoverboard, true);
  engine::SetActive(board->ButtonGlow, true);
  // Viewing an owned board is enough to store it as active. A locked board is only previewed, and
  // the stored choice stays as it was.
  if (Store().GetInt(keys::Hoverboard(index)) == 1) {
    HidePurchase();
    Store().SetInt(keys::kActiveHoverboard, index);
  } else {
    engine::SetActive(LockImage, true);
    if (BuyButton) {
      BuyButton->gameObject().SetActive(true);
      // Without the removal, previewing locked board 2 and then 3 would leave both listeners on
      // the button, and one press would try to buy both.
      BuyButton->onClick.RemoveAllListeners();
      BuyButton->onClick.AddListener(this, &CharSelect::BuyHoverborad, index);
    }
    engine::SetActive(BuyPriceBox, true);
    ShowPriceOf(board->Price);
  }
  PlayDisplay(HoverboardsAnimator);
  if (AcessoryManager* current = CurrentAccessoryManager.Get()) {
    current->transform().SetLocalPosition({0, 0, 0});
    if (auto* animator = current->GetComponent<engine::Animator>(); animator && board->AnimController) {
      // The board's controller goes in before the fade, because the idle state has to be found in
      // that board's own animation set.
      animator->SetController(board->AnimController);
      animator->CrossFadeInFixedTime("Hoverboard_Idle", 0.1f);
    }
  }
}

void CharSelect::BuyHoverborad(int index) {
  const HoverboardData* board = engine::ElementAt(Hoverboards, index);
  if (!board) return;
  // An owned board is never sold twice, however the press arrived.
  if (Store().GetInt(keys::Hoverboard(index)) == 1) {
    SelectHoverboard(index);
    return;
  }
  // A refused payment returns before either key is written, so the board stays locked and the
  // earlier active board is kept.
  if (!Wallet::TryPay(Currency::Duzivari, board->Price)) {
    engine::SetActive(NotenoughCashPanel, true);
    return;
  }
  // Must be stored before the SelectHoverboard call below, which reads this key to decide between
  // the owned view and the offer.
  Store().SetInt(keys::Hoverboard(index), 1);
  Store().SetInt(keys::kActiveHoverboard, index);
  GuardedAds::Analytic("Purchased_Hoverboardoard_" + std::to_string(index));
  UpdateCoins();
  // The panel shows the board as owned at once, so a second press of the
  // buy button cannot charge for it again.
  SelectHoverboard(index);
}

void CharSelect::HoverboardTutorialComplete() { Store().SetInt(keys::kHoverboardTutorialCharSelect, 1); }

}  // namespace game
