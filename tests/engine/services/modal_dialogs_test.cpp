// In-game modal dialogs: one at a time in order, each completion once, and the
// rate button opening its link.
#include "engine/services/modal_dialogs.h"

#include <gtest/gtest.h>

#include "engine/services/link_opener.h"
#include "engine/ui/button.h"
#include "support/world_fixture.h"

namespace {

using engine::DialogResult;

// Dialogs run in a simulated world, where one is open at a time and the others wait. Tests answer
// them by clicking the button object or through Press with its label, and compare the results
// handed to the callbacks.
class ModalDialogsTest : public testing_support::WorldTest {};

TEST_F(ModalDialogsTest, DialogsQueueAndReportTheButtonPressed) {
  auto& dialogs = world.System<engine::ModalDialogs>();
  std::vector<DialogResult> results;
  dialogs.ShowYesNo("Quit?", "Really?", [&](DialogResult r) { results.push_back(r); });
  dialogs.ShowMessageBox("Hi", "There", [&](DialogResult r) { results.push_back(r); });
  EXPECT_EQ(dialogs.OpenTitle(), "Quit?");
  EXPECT_EQ(dialogs.Waiting(), 1u);
  // The open dialog has no such button, so Press reports false and the dialog stays open for the
  // click below.
  EXPECT_FALSE(dialogs.Press("OK"));
  world.Find("NoButton")->GetComponent<engine::Button>()->Click();
  RunFrames(1);
  EXPECT_EQ(dialogs.OpenTitle(), "Hi");
  EXPECT_TRUE(dialogs.Press("OK"));
  RunFrames(1);
  EXPECT_FALSE(dialogs.IsOpen());
  EXPECT_EQ(world.Find("Dialog"), nullptr);
  // Two results in the order the dialogs were asked for show that each callback ran once.
  EXPECT_EQ(results, (std::vector<DialogResult>{DialogResult::No, DialogResult::Ok}));
}

TEST_F(ModalDialogsTest, RateOpensTheStoreLinkOthersDoNot) {
  std::vector<std::string> opened;
  engine::LinkOpener::SetLauncher([&](const std::vector<std::string>& argv) {
    // The first element is the program, so the address is at index 1.
    opened.push_back(argv[1]);
    return true;
  });
  auto& dialogs = world.System<engine::ModalDialogs>();
  // Starts with a value that neither step expects, so a callback that never runs is noticed.
  DialogResult got = DialogResult::Closed;
  dialogs.ShowRateDialog("Like?", "Rate", "market://details?id=x", [&](DialogResult r) { got = r; });
  dialogs.Press("Later");
  EXPECT_EQ(got, DialogResult::Remind);
  dialogs.ShowRateDialog("Like?", "Rate", "market://details?id=x", [&](DialogResult r) { got = r; });
  dialogs.Press("Rate");
  EXPECT_EQ(got, DialogResult::Rated);
  EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=x"}));
  // The launcher refers to the local vector opened, so it must be replaced before the test
  // returns.
  engine::LinkOpener::SetLauncher({});
}

}  // namespace
