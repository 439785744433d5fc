// The render scale and frame rate a device gets, and the quality level the
// settings panel applies.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/services/device_facts.h"
#include "engine/services/display_settings.h"
#include "engine/ui/button.h"
#include "game/core/pref_keys.h"
#include "game/frontend/app_settings.h"
#include "game/frontend/graphics_settings_manager.h"
#include "support/game_fixture.h"

namespace {

using game::AppSettings;

// The scale is 1280 divided by the width, held between 0.5 and 1: 1280 / 1080 is about 1.19 and
// becomes 1, and 1280 / 5000 is 0.256 and becomes 0.5. Memory of 2248 MB or less overrides this
// with 0.5 and 30 frames, except for 0, which counts as unknown.
TEST(AppSettingsRule, RenderScaleAndFrameRateFollowScreenWidthAndMemory) {
  struct Case {
    int width;
    int memoryMb;
    float scale;
    int frameRate;
  };
  const Case cases[] = {
      {1080, 4096, 1.0f, 60},       // 1280 / 1080 clamped to 1
      {2400, 4096, 0.5333f, 60},    // 1280 / 2400
      {2400, 2248, 0.5f, 30},       // a low-memory device
      {2400, 2249, 0.5333f, 60},    // just above the line
      {1080, 1024, 0.5f, 30},
      {5000, 8192, 0.5f, 60},       // below minScale
      {0, 4096, 1.0f, 60},          // a screen that reports no width
      {2400, 0, 0.5333f, 60},       // memory unknown: not a low-memory device
  };
  AppSettings settings;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " px, " + std::to_string(c.memoryMb) + " MB");
    game::DisplayChoice choice = settings.ChooseDisplay(c.width, c.memoryMb);
    EXPECT_NEAR(choice.renderScale, c.scale, 1e-3);
    EXPECT_EQ(choice.frameRate, c.frameRate);
  }
}

// Tests here replace the device facts, which are shared by the whole process. The destructor
// reloads them, so a made-up screen or memory size does not reach the next test.
class DeviceSettingsTest : public testing_support::GameTest {
 protected:
  ~DeviceSettingsTest() override { engine::DeviceFacts::Reload(); }
  engine::DisplaySettings& Display() { return world.System<engine::DisplaySettings>(); }
};

TEST_F(DeviceSettingsTest, CreationSetsTheDisplayFromTheDevice) {
  engine::DeviceFacts facts;
  facts.screenWidth = 2400;
  facts.screenHeight = 1080;
  facts.memoryMb = 2248;
  // The facts must be in place before the component is added, because it sets the display while
  // being created; no frame runs before the checks.
  engine::DeviceFacts::Set(facts);
  Create("Settings").AddComponent<AppSettings>();
  EXPECT_FLOAT_EQ(Display().RenderScale(), 0.5f);
  EXPECT_EQ(Display().TargetFrameRate(), 30);
  // The two scales differ on purpose: the display gets the low-memory 0.5, while maxScale keeps
  // the computed 1280 / 2400.
  EXPECT_NEAR(AppSettings::Instance()->maxScale, 0.5333f, 1e-3) << "the computed scale is kept";
  EXPECT_TRUE(AppSettings::Instance()->MemeoryLowDevice());
}

// Build makes one button per quality level, so a button's position in SettingButtons is its level.
// Marked reads whether that button's selection mark is showing.
class GraphicsSettingsTest : public DeviceSettingsTest {
 protected:
  game::GraphicsSettingsManager& Build() {
    auto* manager = Create("Graphics").AddComponent<game::GraphicsSettingsManager>();
    for (int i = 0; i < engine::DisplaySettings::kQualityLevelCount; ++i) {
      engine::GameObject& button = Create("Quality" + std::to_string(i));
      // The marker has to be the button's first child, since Marked looks at child 0. It starts
      // hidden, so a visible one was switched on by the manager.
      Create("Marker", &button.transform()).SetActive(false);
      manager->SettingButtons.emplace_back(button.AddComponent<engine::Button>());
    }
    manager->FakeLoading = &Create("FakeLoading");
    manager->FakeLoading->SetActive(false);
    // The stored level is shown on the buttons during this frame, so a test that stores a level
    // must do so before calling Build.
    RunFrames(1);
    return *manager;
  }
  bool Marked(game::GraphicsSettingsManager& m, int level) {
    return m.SettingButtons[static_cast<std::size_t>(level)]->transform().GetChild(0)->gameObject().ActiveSelf();
  }
};

// With nothing stored the manager falls back to level 1. The selected button is the one that
// cannot be pressed, and the others stay pressable.
TEST_F(GraphicsSettingsTest, AFreshInstallShowsLevelOneSelected) {
  auto& manager = Build();
  EXPECT_EQ(Display().QualityLevelIndex(), 1);
  for (int i = 0; i < engine::DisplaySettings::kQualityLevelCount; ++i) {
    EXPECT_EQ(Marked(manager, i), i == 1);
    EXPECT_EQ(manager.SettingButtons[static_cast<std::size_t>(i)]->interactable, i != 1);
  }
}

TEST_F(GraphicsSettingsTest, APressStoresAppliesAndShowsTheFakeLoading) {
  auto& manager = Build();
  // One call has to reach the stored setting, the display and the markers together; the old marker
  // on level 1 must go out as the new one comes on.
  manager.SaveGraphicsSettings(4);
  EXPECT_EQ(prefs.GetInt(game::keys::kGraphicsSettings), 4);
  EXPECT_EQ(Display().QualityLevelIndex(), 4);
  EXPECT_TRUE(Marked(manager, 4));
  EXPECT_FALSE(Marked(manager, 1));
  EXPECT_TRUE(manager.FakeLoading->ActiveSelf());
}

TEST_F(GraphicsSettingsTest, AStoredLevelBeyondTheListIsClamped) {
  // A level too high falls to the last one, 9 to 4, and a negative one rises to the first, -3 to
  // 0.
  for (auto [stored, level] : {std::pair{9, 4}, {-3, 0}}) {
    SCOPED_TRACE(stored);
    prefs.SetInt(game::keys::kGraphicsSettings, stored);
    // The capture is opened before Build because the complaint is logged while the manager starts
    // up.
    engine::LogCapture log;
    auto& manager = Build();
    EXPECT_EQ(Display().QualityLevelIndex(), level);
    EXPECT_TRUE(Marked(manager, level));
    EXPECT_TRUE(log.Contains("is not one of the levels"));
  }
}

// Starts at 1 because each level is compared with the one below it. Two neighbours that agree in
// shadows, shadow map size and samples would give the player a choice that changes nothing.
TEST(DisplayLevels, EveryStepUpShowsSomething) {
  for (int i = 1; i < engine::DisplaySettings::kQualityLevelCount; ++i) {
    const auto& lower = engine::DisplaySettings::Level(i - 1);
    const auto& higher = engine::DisplaySettings::Level(i);
    EXPECT_TRUE(higher.shadows != lower.shadows || higher.shadowMapSize != lower.shadowMapSize ||
                higher.msaaSamples != lower.msaaSamples)
        << "level " << i;
  }
}

}  // namespace
