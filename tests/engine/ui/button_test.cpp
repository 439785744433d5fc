#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_group.h"
#include "support/world_fixture.h"

namespace {

using engine::Button;
using engine::WidgetGroup;

class ButtonTest : public testing_support::WorldTest {
 protected:
  engine::GameObject& panel = Create("Panel");
  engine::GameObject& go = Create("Play", &panel.transform());
  Button* button = go.AddComponent<Button>();
  int clicks = 0;

  void SetUp() override { button->onClick.AddListener([this] { ++clicks; }); }
};

// A usable button runs its listeners on every press.
TEST_F(ButtonTest, ClickRunsListeners) {
  EXPECT_TRUE(button->Click());
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(clicks, 2);
}

// Each way a button can be unusable stops the press; restoring it lets it through.
TEST_F(ButtonTest, UnusableButtonIgnoresPress) {
  struct Case {
    const char* what;
    std::function<void(bool)> set;
  };
  WidgetGroup* group = panel.AddComponent<WidgetGroup>();
  const Case cases[] = {
      {"not interactable", [&](bool off) { button->interactable = !off; }},
      {"component disabled", [&](bool off) { button->SetEnabled(!off); }},
      {"object inactive", [&](bool off) { go.SetActive(!off); }},
      {"parent inactive", [&](bool off) { panel.SetActive(!off); }},
      {"group locked", [&](bool off) { group->interactable = !off; }},
  };
  for (const Case& c : cases) {
    clicks = 0;
    c.set(true);
    EXPECT_FALSE(button->Click()) << c.what;
    EXPECT_EQ(clicks, 0) << c.what;
    c.set(false);
    EXPECT_TRUE(button->Click()) << c.what;
    EXPECT_EQ(clicks, 1) << c.what;
  }
}

// A group that ignores its parents is not locked by them.
TEST_F(ButtonTest, IgnoringParentGroupsUnlocks) {
  panel.AddComponent<WidgetGroup>()->interactable = false;
  EXPECT_FALSE(button->Click());
  go.AddComponent<WidgetGroup>()->ignoreParentGroups = true;
  EXPECT_TRUE(button->Click());
}

// Rebinding a button the game's way leaves only the new listener.
TEST_F(ButtonTest, RemoveAllThenAddLeavesOneListener) {
  int other = 0;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([&] { ++other; });
  button->Click();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(other, 1);
}

class SliderTest : public testing_support::WorldTest {};

// Values are clamped to the range and rounded when whole; listeners see changes only.
TEST_F(SliderTest, ValueStaysInRange) {
  auto* slider = Create("Volume").AddComponent<engine::Slider>();
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  slider->SetRange(0, 10);
  slider->SetValue(12);
  EXPECT_FLOAT_EQ(slider->Value(), 10);
  slider->SetValue(10);  // no change, no event
  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->Value(), 3);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.3f);
  slider->SetRange(5, 4);  // backwards range is swapped, value pulled in
  EXPECT_FLOAT_EQ(slider->Value(), 4);
  EXPECT_EQ(seen, (std::vector<float>{10, 3, 4}));
}

// An empty range reads as 0 rather than dividing by zero.
TEST_F(SliderTest, EmptyRangeNormalizesToZero) {
  auto* slider = Create("S").AddComponent<engine::Slider>();
  slider->SetRange(2, 2);
  EXPECT_FLOAT_EQ(slider->Value(), 2);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0);
}

// A toggle flips on click and reports each new state; a locked toggle does not.
TEST_F(SliderTest, ToggleFlipsOnClick) {
  auto* toggle = Create("Sound").AddComponent<engine::Toggle>();
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  toggle->Click();
  toggle->Click();
  toggle->interactable = false;
  toggle->Click();
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
