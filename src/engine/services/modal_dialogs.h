// ModalDialogs: the game's native-style pop-ups as in-game modal panels: a
// rate-us dialog (rate, later, no thanks), a message box (OK) and a yes/no
// question. One shows at a time, the rest wait in order; each completion runs
// once with the button pressed. Press() is what a click on a caption does.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/services/overlay_panel.h"

namespace engine {

enum class DialogResult { Ok, Yes, No, Rated, Remind, Declined, Closed };

class ModalDialogs : public WorldSystem {
 public:
  using Done = std::function<void(DialogResult)>;

  // "Rate" opens `link` with the LinkOpener first.
  void ShowRateDialog(std::string title, std::string message, std::string link, Done done);
  void ShowMessageBox(std::string title, std::string text, Done done = {});
  void ShowYesNo(std::string title, std::string text, Done done);

  bool IsOpen() const { return panel_.root.Get() != nullptr; }
  std::string OpenTitle() const { return IsOpen() ? open_.title : std::string(); }
  std::string OpenText() const { return IsOpen() ? open_.text : std::string(); }
  std::size_t Waiting() const { return queue_.size(); }
  // Presses the open dialog's button with this caption; false when none.
  bool Press(std::string_view caption);
  // Closes the open dialog as dismissed (Closed).
  void Dismiss();

 private:
  struct Choice {
    std::string caption;
    DialogResult result;
  };
  struct Dialog {
    std::string title, text, link;
    std::vector<Choice> choices;
    Done done;
  };
  void Enqueue(Dialog dialog);
  void OpenNext();
  void Finish(DialogResult result);

  std::deque<Dialog> queue_;
  Dialog open_;
  OverlayPanel panel_;
};

}  // namespace engine
