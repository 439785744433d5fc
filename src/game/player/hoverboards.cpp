// The zoo's hoverboard shop and display, the menus' board choice, and the
// mount/dismount effect.
#include "game/player/hoverboards.h"


#include "engine/anim/animator.h"
#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/fx/particle_system.h"
#include "engine/prefs/preference_store.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/bk_analytics.h"
#include "game/core/prefs.h"
#include "game/session/game_manager.h"
#include "game/core/pref_keys.h"
#include "game/core/wallet.h"
#include "game/scripting/timeline_manager.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

namespace {

void ShowEffect(const HoverBoardsHandler::Effect& effect, bool active) {
  if (effect) effect->gameObject().SetActive(active);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool active) {
  if (button) button->gameObject().SetActive(active);
}

// Plays a panel's tween forward to open it and backwards to close it.
void TogglePanel(const engine::Ref<engine::TweenAnimation>& animation, bool open) {
  // `open` is the state before the toggle: callers pass their flag first and flip it afterwards,
  // so a closed panel (false) plays forward.
  if (!animation) return;
  if (open)
    animation->PlayBackwards();
  else
    animation->PlayForward();
}

void GoogleAnalytic(const std::string& Msg) {
  // Nothing thrown by the analytics call gets out, so a purchase still runs on to its currency
  // refresh when logging fails.
  try {
    BKAnalytics::LogScreen(Msg);
  } catch (...) {
    engine::Log::Info("Analytic Error");
  }
}

}  // namespace

void HoverBoardsHandler::OnEnable() {
  SetActive(HoverboardSelection, true);
  ShowButton(HoverBoardSelectionButton, true);
  // Board 0 is shown until a choice has been stored.
  _currentHoverboardIndex = Store().GetInt(keys::kActiveHoverboard, 0);
  ShowHoverboard(_currentHoverboardIndex);
}

void HoverBoardsHandler::OnDisable() { SetActive(HoverboardSelection, false); }

void HoverBoardsHandler::ActivateCurrentHoverboard() { ShowHoverboard(_currentHoverboardIndex); }
void HoverBoardsHandler::ActivateHoverboardCheck() { ShowHoverboard(_currentHoverboardIndex); }

bool HoverBoardsHandler::Known(int index) const {
  if (engine::ElementAt(Hoverboards, index)) return true;
  engine::Log::Warning("HoverBoardsHandler: no hoverboard " + std::to_string(index));
  return false;
}

// Switches the models alone; effects, leg set-up, body controller and stored index stay as they
// were.
void HoverBoardsHandler::ShowOnlyModel(int index) {
  for (const Object& model : Hoverboards) SetActive(model, false);
  if (const Object* model = engine::ElementAt(Hoverboards, index)) SetActive(*model, true);
}

// Brings a board's model, normal effect, leg set-up and body controller into step. The index is
// checked first, so an unknown one leaves the present board whole. It writes kHoverboardIndex but
// neither kActiveHoverboard nor _currentHoverboardIndex; SelectHoverboard and BuyHoverboard set
// those.
void HoverBoardsHandler::ShowHoverboard(int index) {
  if (!Known(index)) return;
  ShowOnlyModel(index);
  // Both effect lists are cleared, so a boost effect left on by the previous board goes out as
  // well.
  for (const Effect& effect : HoverboardParticlesNormal) ShowEffect(effect, false);
  for (const Effect& effect : HoverboardParticlesBoost) ShowEffect(effect, false);
  if (const Effect* normal = engine::ElementAt(HoverboardParticlesNormal, index)) ShowEffect(*normal, true);
  Set_IK(index);
  Set_Anim(index);
  Store().SetInt(keys::kHoverboardIndex, index);
}

// An index that matches no entry switches all of them off.
void HoverBoardsHandler::Set_IK(int index) {
  for (int i = 0; i < static_cast<int>(HoverboardIKs.size()); ++i)
    SetActive(HoverboardIKs[i], i == index);
}

void HoverBoardsHandler::Set_Anim(int index) {
  const auto* controller = engine::ElementAt(HoverboardPlayerControllers, index);
  // A board with no controller entry leaves the player's present controller in place.
  if (!controller) return;
  if (GM && GM->Player) GM->Player->SetController(*controller);
  // The controller a cut-scene gives back when it ends.
  if (TimelineManager* cutscenes = TimelineManager::Instance()) cutscenes->SetRuntimeAnimatorController(*controller);
}

void HoverBoardsHandler::HideShop() {
  ShowButton(BuyHoverboardButton, false);
  SetActive(PriceBox, false);
}

// An owned board is shown and stored as the active one at once. For a board not owned, the buy
// button and its price appear, while the shown board and the stored choice do not change.
void HoverBoardsHandler::SelectHoverboard(int index) {
  if (!Known(index)) return;
  // Owned means that the stored value for this board is exactly 1.
  if (Store().GetInt(keys::Hoverboard(index)) != 1) {
    if (BuyHoverboardButton) {
      // Old listeners go first: after looking at board 2 and then board 3, one click would
      // otherwise buy both.
      BuyHoverboardButton->onClick.RemoveAllListeners();
      BuyHoverboardButton->onClick.AddListener(this, &HoverBoardsHandler::BuyHoverboard, index);
    }
    ShowButton(BuyHoverboardButton, true);
    SetActive(PriceBox, true);
    const int* price = engine::ElementAt(HoverboardPrices, index);
    if (PriceText) PriceText->text = std::to_string(price ? *price : 0);
    return;
  }
  ShowHoverboard(index);
  HideShop();
  Store().SetInt(keys::kActiveHoverboard, index);
  _currentHoverboardIndex = index;
}

// Checks the price, then the balance, and then pays, records ownership and makes the board the
// active one. When the balance does not cover the price, nothing is stored and the shown board
// stays.
void HoverBoardsHandler::BuyHoverboard(int index) {
  const int* price = engine::ElementAt(HoverboardPrices, index);
  // A board without a price is not for sale; buying it must not make it free.
  if (!Known(index) || !price) {
    engine::Log::Warning("HoverBoardsHandler: hoverboard " + std::to_string(index) +
                         " has no price");
    return;
  }
  GameProgressManager* zoo = GameProgressManager::Instance();
  // The callback opens the zoo's not-enough-cash panel; `zoo` may be null, hence the test inside
  // it.
  const bool affordable = Wallet::Covers(Currency::Duzivari, *price, [zoo] {
    if (zoo) SetActive(zoo->NotEnoughCashPanel, true);
  });
  if (affordable) {
    Wallet::Pay(Currency::Duzivari, *price);
    ShowOnlyModel(index);
    HideShop();
    // This is the flag SelectHoverboard tests, so the board can be chosen from now on without
    // paying again.
    Store().SetInt(keys::Hoverboard(index), 1);
    Store().SetInt(keys::kActiveHoverboard, index);
    _currentHoverboardIndex = index;
    ShowHoverboard(index);
    GoogleAnalytic("Purchased_Hoverboardoard_" + std::to_string(index));
  }
  // Runs whether or not the purchase went through.
  if (zoo) zoo->UpdateCurrency();
}

// Swaps the current board's normal effect for its boost effect, or back. It goes by
// _currentHoverboardIndex, so that index has to match the board on show.
void HoverBoardsHandler::SetBoostParticel(bool state) {
  if (const Effect* normal = engine::ElementAt(HoverboardParticlesNormal, _currentHoverboardIndex))
    ShowEffect(*normal, !state);
  if (const Effect* boost = engine::ElementAt(HoverboardParticlesBoost, _currentHoverboardIndex))
    ShowEffect(*boost, state);
}

void HoverBoardsHandler::OpenHoverBoardSelection() {
  TogglePanel(PanelAnimation, panelopen);
  panelopen = !panelopen;
}

// The panel and its button share one flag, so their two tweens run in the same direction.
void HoverBoardSelection::OpenHoverBoardSelection() {
  TogglePanel(PanelAnimation, panelopen);
  TogglePanel(PanelButtonAnim, panelopen);
  panelopen = !panelopen;
}

void HoverBoardSelection::SelectHoverboard(int index) {
  if (!engine::ElementAt(Hoverboards, index)) {
    engine::Log::Warning("HoverBoardSelection: no hoverboard " + std::to_string(index));
    return;
  }
  for (int i = 0; i < static_cast<int>(Hoverboards.size()); ++i)
    SetActive(Hoverboards[i], i == index);
  // The same key HoverBoardsHandler reads in OnEnable, so a board chosen in the menu is the one
  // the zoo shows next.
  Store().SetInt(keys::kActiveHoverboard, index);
  currentHoverboard = index;
}

void ParticleHoverBoard::ActivateHoverboard() {
  if (GameManager* gm = GameManager::Instance()) gm->ActivateHoverBoard(true);
}

// The particle comes on before the player is taken off the board, and stays on until
// AnimationComplete.
void ParticleHoverBoard::DeactivateHoverboard() {
  SetActive(Particle, true);
  if (GameManager* gm = GameManager::Instance()) gm->ActivateHoverBoard(false);
}

void ParticleHoverBoard::ActivateParticle() { SetActive(Particle, true); }

// Also switches off the effect's own object, so something else has to activate it before it can
// play again.
void ParticleHoverBoard::AnimationComplete() {
  SetActive(Particle, false);
  gameObject().SetActive(false);
}

// Names must match exactly; an event with another name is ignored.
void ParticleHoverBoard::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.function == "ActivateHoverboard") ActivateHoverboard();
  else if (event.function == "DeactivateHoverboard") DeactivateHoverboard();
  else if (event.function == "ActivateParticle") ActivateParticle();
  else if (event.function == "AnimationComplete") AnimationComplete();
}

}  // namespace game
