/*
 * Builds the main menu as a set of widgets wired to manager components that sit together on one
 * "Managers" object. The wiring runs both ways: button clicks call manager methods, and manager
 * fields point at the widgets those managers work with. That is why the managers are created
 * before the widgets. Two helpers fill the settings panel and the daily rewards calendar, and both
 * end up hidden behind buttons of the bottom row. The loading screen is built last.
 */
#include <array>
#include <memory>

#include "content/frontend/front_end_ui.h"
#include "content/frontend/frontend_scenes.h"
#include "content/frontend/scene_services.h"
#include "content/sounds/sound_library.h"
#include "content/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/services/display_settings.h"
#include "engine/ui/ui_rect.h"
#include "game/frontend/graphics_settings_manager.h"
#include "game/frontend/main_menu.h"
#include "game/core/scene_names.h"
#include "game/rewards/daily_rewards.h"
#include "game/rewards/reward_manager.h"
#include "game/zoo/offers_data_manager.h"

namespace content::frontend {

using engine::GameObject;

namespace {

// Quality buttons: child 0 is the "selected" marker, then the caption.
void BuildSettingsPanel(engine::Scene& scene, GameObject& canvas, GameObject& panel,
                        game::GraphicsSettingsManager& graphics) {
  MakeLabel(scene, panel, "SettingsTitle", "GRAPHICS QUALITY", {0.5f, 1}, {0, -55}, {700, 70}, 38);
  for (int level = 0; level < engine::DisplaySettings::kQualityLevelCount; ++level) {
    // Rows step down by 78 units: level 0 sits at -140, level 1 at -218, level 2 at -296. With a
    // height of 66 that leaves 12 units between them.
    GameObject& button = MakePanel(scene, panel, "Quality" + std::to_string(level), {0.5f, 1},
                                   {0, -140 - 78.0f * static_cast<float>(level)}, {520, 66}, {0.95f, 0.62f, 0.15f, 1});
    // Has to be made before the caption, or the marker would no longer be child 0. It starts
    // hidden on each row; this function does not mark the current level.
    MakePanel(scene, button, "Selected", {0, 0.5f}, {30, 0}, {34, 34}, {0.2f, 0.85f, 0.3f, 1}).SetActive(false);
    MakeLabel(scene, button, "Caption", engine::DisplaySettings::Level(level).name, {0.5f, 0.5f}, {0, 0}, {420, 60}, 26);
    // The button component goes on the row's own panel, so the whole row is clickable. The loop
    // index is the bound argument: row 2 calls SaveGraphicsSettings with 2.
    auto* click = button.AddComponent<engine::Button>();
    click->onClick.AddListener(graphics, &game::GraphicsSettingsManager::SaveGraphicsSettings, level);
    // Appended in level order, so an index into SettingButtons is also a quality level.
    graphics.SettingButtons.emplace_back(click);
  }
  // This line of text starts hidden and is what the manager receives as FakeLoading; despite the
  // field's name it is not a loading screen.
  engine::Text& saved = MakeLabel(scene, panel, "QualitySaved", "Quality saved", {0.5f, 0}, {0, 150}, {500, 50}, 24);
  saved.gameObject().SetActive(false);
  graphics.FakeLoading = &saved.gameObject();
  MakeButton(scene, panel, "SettingsClose", "CLOSE", {0.5f, 0}, {0, 70}, {220, 80}).onClick.AddListener(engine::HideObject(&panel));
  (void)canvas;
}

// Builds the calendar inside a full-canvas holder, and opening and closing act on that holder, not
// on the calendar panel. The RewardManager goes on `managers`, outside the holder, so hiding the
// calendar does not switch the manager off with it.
void BuildDailyRewards(engine::Scene& scene, GameObject& canvas, GameObject& managers, engine::Button& open) {
  GameObject& holder = scene.CreateGameObject("DailyRewards", &canvas.transform());
  holder.AddComponent<engine::UiRect>()->Stretch();
  std::vector<std::shared_ptr<game::DailyRewards::Reward>> days;
  // One entry per day, in order: the first day pays 200 coins, the fifth 1000.
  const std::array<std::pair<const char*, int>, 5> prizes{
      {{"Coins", 200}, {"Gems", 2}, {"Coins", 500}, {"Gems", 5}, {"Coins", 1000}}};
  for (const auto& [unit, amount] : prizes) {
    auto day = std::make_shared<game::DailyRewards::Reward>();
    day->unit = unit;
    day->reward = amount;
    // Wrapped in std::string to compare the text; a plain == between a const char* and a literal
    // would compare addresses. A unit other than "Coins" gets the gems icon.
    day->sprite = std::string(unit) == "Coins" ? "icon:cash" : "icon:gems";
    days.push_back(day);
  }
  // Must come before the placement below, which uses the panel's UiRect and the TimerText and
  // ClaimButton that this call has to have set.
  game::DailyRewards& calendar = game::BuildDailyRewardsPanel(holder, days);
  calendar.Refresh();  // the badge shows a waiting prize while the panel is closed
  GameObject& panel = calendar.gameObject();
  panel.GetComponent<engine::UiRect>()->Place({0.5f, 0.5f}, {0, 0}, {1040, 640});
  MakeLabel(scene, panel, "DailyTitle", "DAILY REWARDS", {0.5f, 1}, {0, -45}, {700, 60}, 38);
  calendar.TimerText->GetComponent<engine::UiRect>()->Place({0.5f, 0.5f}, {0, 195}, {800, 50});
  MakeLabel(scene, calendar.ClaimButton->gameObject(), "ClaimLabel", "CLAIM", {0.5f, 0.5f}, {0, 0}, {300, 80}, 30);
  MakeButton(scene, panel, "DailyClose", "CLOSE", {1, 1}, {-110, -50}, {180, 70}).onClick.AddListener(engine::HideObject(&holder));
  auto* rewards = managers.AddComponent<game::RewardManager>();
  rewards->dailyRewards = &calendar;
  // A child of the menu's daily button and not of the holder, so hiding the calendar leaves the
  // badge in view.
  GameObject& badge = MakePanel(scene, open.gameObject(), "DailyRewardCount", {1, 1}, {-8, -8}, {30, 30},
                                {0.9f, 0.15f, 0.15f, 1});
  rewards->DailyRewardCount = &badge;
  open.onClick.AddListener(engine::ShowObject(&holder));
  holder.SetActive(false);
}

}  // namespace

// Widgets built later draw over earlier ones, so the order below is also the stacking order:
// backdrop, title and buttons, then the pop-up panels, then the loading screen.
void BuildMainMenuScene(engine::Scene& scene) {
  MakeMenuCamera(scene, {0.15f, 0.45f, 0.3f, 1});
  GameObject& canvas = MakeCanvas(scene, "MenuCanvas");
  AddSceneServices(scene, SceneKind::FrontEnd);
  GameObject& managers = scene.CreateGameObject("Managers");
  auto& menu = *managers.AddComponent<game::MainMenu>();
  menu.ButtonSound = Sound("Click");
  managers.AddComponent<engine::AudioSource>();
  managers.AddComponent<game::OffersDataManager>();
  auto& graphics = *managers.AddComponent<game::GraphicsSettingsManager>();
  GameObject& music = scene.CreateGameObject("Music");
  music.SetTag("BGM");
  auto* tune = music.AddComponent<engine::AudioSource>();
  tune->clip = Sound("BGM");
  tune->loop = true;
  tune->SetVolume(0.6f);
  // Muted from the start, so the 0.6 volume is not heard until something lifts the mute.
  tune->SetMute(true);

  MakeBackdrop(scene, canvas, {0.16f, 0.5f, 0.34f, 1});
  MakeLabel(scene, canvas, "Title", "ZOO KEEPER", {0.5f, 1}, {0, -140}, {1000, 130}, 90);
  engine::Button& play = MakeButton(scene, canvas, "PlayButton", "PLAY", {0.5f, 0.5f}, {0, 60}, {440, 150});
  // Relies on MakeButton putting its caption in a Text below the button.
  play.GetComponentInChildren<engine::Text>()->fontSize = 56;
  play.onClick.AddListener(menu, &game::MainMenu::SceneLoad, std::string(game::scenes::kCharacterSelection));
  // The play button is 150 high around y 60 and so ends at -15; this hint is 60 high around -60
  // and starts at -30, just below it.
  GameObject& pointer = MakePanel(scene, canvas, "TutorialPlay", {0.5f, 0.5f}, {0, -60}, {340, 60}, {1, 0.9f, 0.3f, 1});
  MakeLabel(scene, pointer, "TutorialPlayText", "TAP PLAY TO START", {0.5f, 0.5f}, {0, 0}, {330, 56}, 24)
      .color = {0.15f, 0.1f, 0.05f, 1};
  menu.TutorialPlay = &pointer;

  // The bottom row: six buttons that fit a portrait screen too.
  const char* names[] = {"Sound", "RateUs", "MoreGames", "Settings", "Daily", "Privacy"};
  std::array<GameObject*, 6> slots{};
  for (int i = 0; i < 6; ++i) {
    // Slots are 166 apart and 150 wide, which leaves gaps of 16. Their x values run -415, -249,
    // -83, 83, 249, 415, so the row spans 980 units.
    slots[i] = &MakePanel(scene, canvas, std::string(names[i]) + "Slot", {0.5f, 0},
                          {-415 + 166.0f * static_cast<float>(i), 110}, {150, 96}, {0, 0, 0, 0});
    // The slots are invisible holders for layout; only the buttons inside them should take clicks.
    slots[i]->GetComponent<engine::Image>()->raycastTarget = false;
  }
  // Both sound buttons fill the same slot and just one is active at a time. The caption tells the
  // current state, not the action: clicking "SOUND ON" passes 0 to Sound and swaps in "SOUND OFF",
  // which passes 1 and swaps back.
  engine::Button& soundOn = MakeButton(scene, *slots[0], "SoundOn", "SOUND ON", {0.5f, 0.5f}, {0, 0}, {150, 96});
  engine::Button& soundOff = MakeButton(scene, *slots[0], "SoundOff", "SOUND OFF", {0.5f, 0.5f}, {0, 0}, {150, 96});
  soundOff.GetComponent<engine::Image>()->color = {0.55f, 0.55f, 0.55f, 1};
  soundOn.onClick.AddListener(menu, &game::MainMenu::Sound, 0.0f);
  soundOn.onClick.AddListener(engine::HideObject(&soundOn.gameObject()));
  soundOn.onClick.AddListener(engine::ShowObject(&soundOff.gameObject()));
  soundOff.onClick.AddListener(menu, &game::MainMenu::Sound, 1.0f);
  soundOff.onClick.AddListener(engine::HideObject(&soundOff.gameObject()));
  soundOff.onClick.AddListener(engine::ShowObject(&soundOn.gameObject()));
  menu.soundOn = &soundOn.gameObject();
  menu.soundOff = &soundOff.gameObject();
  // The pair starts as "SOUND ON"; with both active they would lie on top of each other.
  soundOff.gameObject().SetActive(false);
  MakeButton(scene, *slots[1], "RateUsButton", "RATE US", {0.5f, 0.5f}, {0, 0}, {150, 96})
      .onClick.AddListener(menu, &game::MainMenu::RateUs);
  MakeButton(scene, *slots[2], "MoreGamesButton", "MORE GAMES", {0.5f, 0.5f}, {0, 0}, {150, 96})
      .onClick.AddListener(menu, &game::MainMenu::MoreGames);
  // Settings and daily get their listeners further down, once the panels they open exist.
  engine::Button& settings = MakeButton(scene, *slots[3], "SettingsButton", "SETTINGS", {0.5f, 0.5f}, {0, 0}, {150, 96});
  engine::Button& daily = MakeButton(scene, *slots[4], "DailyButton", "DAILY", {0.5f, 0.5f}, {0, 0}, {150, 96});
  MakeButton(scene, *slots[5], "PrivacyButton", "PRIVACY", {0.5f, 0.5f}, {0, 0}, {150, 96})
      .onClick.AddListener(menu, &game::MainMenu::Open_PrivacyPolicy);
  menu.PrivacyPolicyLink = "https://zookeeper.example/privacy";

  GameObject& settingsPanel = MakePanel(scene, canvas, "SettingPanel", {0.5f, 0.5f}, {0, 0}, {760, 720},
                                        {0.1f, 0.12f, 0.16f, 0.97f});
  BuildSettingsPanel(scene, canvas, settingsPanel, graphics);
  settings.onClick.AddListener(engine::ShowObject(&settingsPanel));
  settingsPanel.SetActive(false);
  menu.settingPanel = &settingsPanel;
  BuildDailyRewards(scene, canvas, managers, daily);

  // Kept as the last thing built so that it also covers the settings panel and the calendar.
  LoadingParts loading = MakeLoadingScreen(scene, canvas);
  menu.Loading = loading.screen;
  menu.LoadingSlider = loading.fill;
  menu.LoadingText = loading.label;
}

}  // namespace content::frontend
