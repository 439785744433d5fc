/*
 * Shows dialogs one at a time in the order they were asked for. Each request becomes a queued
 * entry with its captions, results and callback, and opens at once if nothing is showing. A button
 * click, a press by caption and a dismissal all end in the same finishing step, which closes the
 * panel, reports the result and moves on to the next entry.
 */
#include "engine/services/modal_dialogs.h"

#include "engine/ui/button.h"
#include "engine/services/link_opener.h"

namespace engine {

namespace {
constexpr int kDialogSortOrder = 2000;
}

void ModalDialogs::ShowRateDialog(std::string title, std::string message, std::string link,
                                  Done done) {
  Enqueue({std::move(title), std::move(message), std::move(link),
           {{"Rate", DialogResult::Rated},
            {"Later", DialogResult::Remind},
            {"No, thanks", DialogResult::Declined}},
           std::move(done)});
}

void ModalDialogs::ShowMessageBox(std::string title, std::string text, Done done) {
  Enqueue({std::move(title), std::move(text), {}, {{"OK", DialogResult::Ok}}, std::move(done)});
}

void ModalDialogs::ShowYesNo(std::string title, std::string text, Done done) {
  Enqueue({std::move(title), std::move(text), {},
           {{"Yes", DialogResult::Yes}, {"No", DialogResult::No}},
           std::move(done)});
}

void ModalDialogs::Enqueue(Dialog dialog) {
  queue_.push_back(std::move(dialog));
  if (!IsOpen()) OpenNext();
}

void ModalDialogs::OpenNext() {
  if (queue_.empty()) return;
  open_ = std::move(queue_.front());
  queue_.pop_front();
  panel_ = OverlayPanel::Create("Dialog", kDialogSortOrder, true, {0.5f, 0.5f}, {760, 420});
  panel_.AddText("DialogTitle", open_.title, {0, 140}, {700, 60}, 36);
  panel_.AddText("DialogText", open_.text, {0, 30}, {700, 140}, 26);
  float width = 220, gap = 20;
  // There is one gap fewer than there are buttons. Three buttons give 3 * 240 - 20 = 700, centred
  // at -240, 0 and 240, which fits the 760 wide panel; a fourth would not.
  float total = static_cast<float>(open_.choices.size()) * (width + gap) - gap;
  for (std::size_t i = 0; i < open_.choices.size(); ++i) {
    float x = -total / 2 + width / 2 + static_cast<float>(i) * (width + gap);
    Button& button = panel_.AddButton(open_.choices[i].caption, {x, -140}, {width, 70});
    // Copied into the listener by value, because Finish() empties open_.
    DialogResult result = open_.choices[i].result;
    button.onClick.AddListener([this, result] { Finish(result); });
  }
}

bool ModalDialogs::Press(std::string_view caption) {
  if (!IsOpen()) return false;
  for (const Choice& choice : open_.choices)
    if (choice.caption == caption) {
      Finish(choice.result);
      // Must return straight away: Finish() has moved the choices this loop walks over.
      return true;
    }
  return false;
}

void ModalDialogs::Dismiss() {
  if (IsOpen()) Finish(DialogResult::Closed);
}

void ModalDialogs::Finish(DialogResult result) {
  // Moved out first, so the link and callback survive the reset of open_ and the opening of the
  // next dialog.
  Dialog finished = std::move(open_);
  open_ = {};
  panel_.Destroy();
  // The outcome of opening is not checked, so the callback gets Rated even when the link is
  // refused.
  if (result == DialogResult::Rated && !finished.link.empty()) LinkOpener::Open(finished.link);
  if (finished.done) finished.done(result);
  OpenNext();
}

}  // namespace engine
