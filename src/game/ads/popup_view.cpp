/*
 * Two triggers lead to a dialog: a delayed routine begun in Start, and a connectivity check made
 * in every Update. Both pass a callback built by Relay, which turns the dialog's result into a
 * MessageState and hands it to the matching handler. The listening flag, switched by enabling and
 * disabling, decides whether an answer still gets through.
 */
#include "game/ads/popup_view.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/services/device_facts.h"
#include "game/ads/store_links.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"

namespace game {

namespace {
// The cast goes by number, so the values of MessageState must stay in step with those of
// engine::DialogResult.
MessageState ToMessageState(engine::DialogResult result) {
  return static_cast<MessageState>(static_cast<int>(result));
}
}  // namespace

void PopupView::Awake() { ClaimInstance(this); }
void PopupView::OnEnable() { listening_ = true; }
void PopupView::OnDisable() { listening_ = false; }
void PopupView::Start() { StartRoutine(ShowRNowLater()); }

engine::Routine PopupView::ShowRNowLater() {
  co_await engine::WaitForSeconds{3};
  ShowRNow();
}

void PopupView::ShowRNow() {
  // A stored 0 is only changed to 1, so the dialog waits for the next call; a nonzero value shows
  // it.
  if (Store().GetInt(keys::kCanShowRate) != 0)
    ShowNativeRating();
  else
    Store().SetInt(keys::kCanShowRate, 1);
}

void PopupView::Update() {
  if (!engine::DeviceFacts::Current().internet && internet) {
    gameObject().world().System<engine::ModalDialogs>().ShowMessageBox(
        "No Internet!", "Please connect to internet and try again.",
        Relay(&PopupView::OnMessageComplete));
    // Cleared along with the request; otherwise each offline frame would open another box.
    internet = false;
  }
}

void PopupView::ShowNativeRating() {
  try {
    OnRatePopUp();
  } catch (...) {
  }
}

void PopupView::OnRatePopUp() {
  std::string link = Store().GetInt(keys::kAmazonAds) == 1 ? StoreLinks::AmazonAppLink()
                                                           : StoreLinks::ProductPage();
  gameObject().world().System<engine::ModalDialogs>().ShowRateDialog(
      "Like this game?", "Please take a moment to rate it. Thanks for your support!", link,
      Relay(&PopupView::OnRateComplete));
}

engine::ModalDialogs::Done PopupView::Relay(void (PopupView::*handler)(MessageState)) {
  engine::Ref<PopupView> self(this);
  // The dialog may answer after this component is gone or disabled, so the callback holds a Ref
  // and tests it, then listening_, before calling the handler; a late answer is dropped.
  return [self, handler](engine::DialogResult result) {
    if (self && self->listening_) (self.Get()->*handler)(ToMessageState(result));
  };
}

void PopupView::OnRateComplete(MessageState state) {
  switch (state) {
    case MessageState::RATED: engine::Log::Info("Rate Button pressed"); break;
    case MessageState::REMIND: engine::Log::Info("Remind Button pressed"); break;
    case MessageState::DECLINED: engine::Log::Info("Declined Button pressed"); break;
    default: break;
  }
}

void PopupView::OnDialogComplete(MessageState state) {
  if (state == MessageState::YES) engine::Log::Info("Yes button pressed");
  if (state == MessageState::NO) engine::Log::Info("No button pressed");
}

void PopupView::OnMessageComplete(MessageState state) {
  if (state == MessageState::OK) engine::Log::Info("Ok button Clicked");
}

}  // namespace game
