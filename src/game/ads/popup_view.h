// PopupView: the rating pop-up (offered 3 seconds after every start but the
// first) and the once-a-run offline notice, as in-game modal dialogs. The
// dialogs' answers are only logged.
#pragma once

#include "engine/core/component.h"
#include "engine/services/modal_dialogs.h"
#include "game/core/instance.h"

namespace game {

enum class MessageState { OK = 0, YES = 1, NO = 2, RATED = 3, REMIND = 4, DECLINED = 5, CLOSED = 6 };

class PopupView : public engine::Component, public PlainInstance<PopupView> {
 public:
  // True until the offline notice has been shown in this run.
  static inline bool internet = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void ShowNativeRating();
  void OnRatePopUp();

  void OnRateComplete(MessageState state);
  void OnDialogComplete(MessageState state);
  void OnMessageComplete(MessageState state);

 private:
  engine::Routine ShowRNowLater();
  void ShowRNow();
  engine::ModalDialogs::Done Relay(void (PopupView::*handler)(MessageState));

  bool listening_ = false;
};

}  // namespace game
