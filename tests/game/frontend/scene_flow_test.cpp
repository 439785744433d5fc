// The front end's flow on stand-in scenes: where the splash goes, the mode
// screen's locks, the loaders' handling of a scene that does not exist, and
// the main menu's sound and developer buttons.
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/build_info.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/app_links.h"
#include "engine/services/service_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_loading.h"
#include "game/frontend/level_selection.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/mode_selection_manager.h"
#include "game/frontend/splash.h"
#include "game/frontend/switch_mode_handler.h"
#include "game/scripting/ui_manager.h"
#include "support/game_fixture.h"

namespace {

// Registers empty scenes under the real names, so a test can see which scene was opened without
// building its content. "Gameplay2" is left out and so cannot be loaded. Service settings are
// process-wide: they are reset and loaded from an empty file before a test and reset again after
// it.
class SceneFlowTest : public testing_support::GameTest {
 protected:
  SceneFlowTest() {
    engine::ServiceSettings::Reset();
    engine::ServiceSettings::LoadFile("/dev/null");
    for (const char* name : {"Splash", "MainMenu", "Gameplay", "Gameplay1", "AnimalEscape"})
      world.Scenes().Register(name, [](engine::Scene&) {}, {4});
  }
  ~SceneFlowTest() override { engine::ServiceSettings::Reset(); }
  // Gives an empty string while there is no scene or the starting "Untitled" one is active, so a
  // comparison with "" means that nothing has been loaded yet.
  std::string Active() {
    engine::Scene* scene = world.Scenes().ActiveScene();
    return scene && scene->Name() != "Untitled" ? scene->Name() : "";
  }
};

TEST_F(SceneFlowTest, TheSplashOpensTheMenuAfterTenSecondsOrTheParkForTheLaunchLink) {
  struct Case {
    const char* launch;
    const char* target;
  };
  for (Case c : {Case{"", "MainMenu"}, Case{"zookeeper://dinopark", "Gameplay1"},
                 Case{"zookeeper://elsewhere", "MainMenu"}}) {
    SCOPED_TRACE(c.launch);
    // Every case gets a world of its own, because the splash ends by replacing the scene and a
    // launch link would otherwise carry over to the next case.
    engine::World fresh;
    for (const char* name : {"MainMenu", "Gameplay1"}) fresh.Scenes().Register(name, [](engine::Scene&) {});
    // The link is set before the splash is created, as it would be on a real launch. The empty
    // case sets none at all.
    if (*c.launch) fresh.System<engine::AppLinks>().SetLaunchUrl(c.launch);
    fresh.CreateGameObject("Splash").AddComponent<game::Splash>();
    // 598 steps stop just short of ten seconds and the four after them cross the line, which pins
    // the wait to within a few frames.
    for (int i = 0; i < 598; ++i) fresh.Tick(kStep);
    EXPECT_EQ(fresh.Scenes().ActiveScene()->Name(), "Untitled") << "nothing before 10 s";
    for (int i = 0; i < 4; ++i) fresh.Tick(kStep);
    EXPECT_EQ(fresh.Scenes().ActiveScene()->Name(), c.target);
  }
}

// The first wait runs from 0 to 10 s and the link at 4 s starts another that would end at 14 s. At
// 10.1 s the first has opened the menu; at 14.2 s the park has still not replaced it, because
// loading the menu removed the splash and its routine with it.
TEST_F(SceneFlowTest, ALinkDuringTheWaitStartsASecondWaitButTheFirstOneLoadsFirst) {
  auto* splash = Create("Splash").AddComponent<game::Splash>();
  RunSeconds(4);
  world.System<engine::AppLinks>().SendDeepLink("zookeeper://dinopark");
  EXPECT_EQ(splash->deeplinkURL, "zookeeper://dinopark");
  RunSeconds(6.1f);
  EXPECT_EQ(Active(), "MainMenu");
  RunSeconds(4.1f);
  EXPECT_EQ(Active(), "MainMenu") << "the second wait ended with the splash";
}

TEST_F(SceneFlowTest, AMalformedOrOversizedLinkIsIgnoredWithOneLine) {
  auto& links = world.System<engine::AppLinks>();
  int calls = 0;
  links.deepLinkActivated.Add({&calls, [&calls](const std::string&) { ++calls; }});
  // The four links fail in different ways: no scheme, an empty scheme, a space inside, and a
  // length of 2110 characters.
  for (const std::string& bad : {std::string("not a link"), std::string("://x"), std::string("http://a b"),
                                 "https://x/" + std::string(2100, 'a')}) {
    // A fresh capture per link makes the count of one apply to that link alone.
    engine::LogCapture log;
    EXPECT_FALSE(links.SendDeepLink(bad));
    EXPECT_EQ(log.Count("ignored"), 1);
  }
  EXPECT_TRUE(links.SendDeepLink("zookeeper://dinopark?from=mail"));
  // The count covers the rejected links too: one call in total means that none of the four reached
  // the listener.
  EXPECT_EQ(calls, 1);
}

// Build sets up four modes, where Modes, Playable and SelectedMode share one index: 0 the zoo, 1
// the park, 2 a mode that is not playable and 3 the escape. The panels start hidden, so a visible
// one was opened by the manager.
class ModeScreenTest : public SceneFlowTest {
 protected:
  game::ModeSelectionManager& Build(bool allPlayable = false) {
    auto* m = Create("Modes").AddComponent<game::ModeSelectionManager>();
    m->Modes = {"Gameplay", "Gameplay1", "Gameplay2", "AnimalEscape"};
    m->Playable = {true, true, false, true};
    for (int i = 0; i < 4; ++i) m->SelectedMode.emplace_back(&Hidden("Selected" + std::to_string(i)));
    m->PlayButton = Create("Play").AddComponent<engine::Button>();
    m->RateusPanel = &Hidden("Rateus");
    m->ZooChapterCompletePanel = &Hidden("Chapter");
    m->ZooAnimalRideCompletePanel = &Hidden("Ride");
    m->NewAlertDinoText = &Hidden("DinoNew");
    m->NewAlertAnimalEscapeText = &Hidden("EscapeNew");
    m->LoadingScreen = &Hidden("Loading");
    m->ZooCh1Data = {"Zoo", 0, 2};
    // This flag decides whether choosing a mode loads it at once or waits for the play button. It
    // is set before the first frame, like the rest of the wiring.
    m->AllPlayable = allPlayable;
    RunFrames(1);
    return *m;
  }
  engine::GameObject& Hidden(const std::string& name) {
    engine::GameObject& go = Create(name);
    go.SetActive(false);
    return go;
  }
};

TEST_F(ModeScreenTest, TheZooLoadsOneSecondAfterItIsChosen) {
  auto& modes = Build();
  modes.SelectMode(0);
  EXPECT_TRUE(modes.LoadingScreen->ActiveSelf());
  // Nothing may load at 0.9 s. At 1.1 s the delay is over, and the few extra frames allow for the
  // load itself.
  RunSeconds(0.9f);
  EXPECT_EQ(Active(), "");
  RunSeconds(0.2f);
  EXPECT_TRUE(RunUntil(10, [&] { return Active() == "Gameplay"; }));
}

// The store is empty, so the first chapter counts as unfinished. The badge setting must stay 0,
// otherwise the "new" badge would be lost on a mode the player could not enter.
TEST_F(ModeScreenTest, TheParkBeforeTheFirstChapterShowsItsPanelAndKeepsTheBadge) {
  auto& modes = Build();
  EXPECT_TRUE(modes.NewAlertDinoText->ActiveSelf());
  modes.SelectMode(1);
  EXPECT_TRUE(modes.ZooChapterCompletePanel->ActiveSelf());
  EXPECT_EQ(prefs.GetInt(game::keys::kNewAlertDinoMode), 0);
  // Twice the one-second delay passes, so a load that had been started by mistake would show.
  RunSeconds(2);
  EXPECT_EQ(Active(), "");
}

// Unlike the park, a refused escape mode still records its badge as seen: the setting becomes 1
// although only the ride panel opens.
TEST_F(ModeScreenTest, WithoutTheRideTheEscapeModeMarksItsBadgeAndShowsTheRidePanel) {
  auto& modes = Build();
  modes.SelectMode(3);
  EXPECT_EQ(prefs.GetInt(game::keys::kNewAlertAnimalEscape), 1);
  EXPECT_TRUE(modes.ZooAnimalRideCompletePanel->ActiveSelf());
  RunSeconds(2);
  EXPECT_EQ(Active(), "");
}

// Playable[2] is false, so the choice ends at the rating panel and the loading screen never comes
// up.
TEST_F(ModeScreenTest, AModeNotPlayableOpensTheRatingPanel) {
  auto& modes = Build();
  modes.SelectMode(2);
  EXPECT_TRUE(modes.RateusPanel->ActiveSelf());
  EXPECT_FALSE(modes.LoadingScreen->ActiveSelf());
}

// With AllPlayable set, choosing the park records its badge and then waits, as the two seconds
// without a load show. The button then loads it even though the first chapter is not finished, a
// choice that is refused without the flag.
TEST_F(ModeScreenTest, AllPlayableWaitsForThePlayButtonWhichLoadsEvenALockedMode) {
  auto& modes = Build(true);
  modes.SelectMode(1);
  EXPECT_EQ(prefs.GetInt(game::keys::kNewAlertDinoMode), 1);
  RunSeconds(2);
  EXPECT_EQ(Active(), "");
  ASSERT_TRUE(modes.PlayButton->Click());
  EXPECT_TRUE(RunUntil(120, [&] { return Active() == "Gameplay1"; }));
}

TEST_F(ModeScreenTest, APlayableModeNamingNoSceneIsRefusedWhenTheSceneIsBuilt) {
  // The manager is filled inside a scene builder, because the names are checked as the scene is
  // built. "Gameplay" is registered, so entry 1 is the single error.
  world.Scenes().Register("ModeSelect", [](engine::Scene& scene) {
    auto* m = scene.CreateGameObject("Modes").AddComponent<game::ModeSelectionManager>();
    m->Modes = {"Gameplay", "NoSuchScene"};
    m->Playable = {true, true};
  });
  engine::LogCapture log;
  world.Scenes().LoadScene("ModeSelect");
  RunFrames(1);
  EXPECT_TRUE(log.Contains("Modes[1] names the scene 'NoSuchScene', which does not exist"));
  EXPECT_EQ(world.Scenes().ActiveScene()->DataErrorCount(), 1);
}

// A null result tells the caller that there is no load to wait for. The screen must not be left
// showing, since no scene would ever arrive to replace it.
TEST_F(SceneFlowTest, ALoaderAskedForAnUnknownSceneReportsItAndHidesItsScreen) {
  engine::GameObject& screen = Create("Loading");
  auto* bar = Create("Bar").AddComponent<engine::Image>();
  screen.SetActive(false);
  engine::LogCapture log;
  EXPECT_EQ(game::StartSceneLoad("NoSuchScene", {&screen, bar}), nullptr);
  EXPECT_TRUE(log.Contains("cannot load the scene 'NoSuchScene'"));
  EXPECT_FALSE(screen.ActiveSelf());
}

// Asking twice for one scene returns the same load, so a double press does not start two.
TEST_F(SceneFlowTest, TheBarFillsFromTheLoadAndOnePressLoadsOnce) {
  engine::GameObject& screen = Create("Loading");
  auto* bar = Create("Bar").AddComponent<engine::Image>();
  auto first = game::StartSceneLoad("Gameplay", {&screen, bar});
  auto second = game::StartSceneLoad("Gameplay", {&screen, bar});
  EXPECT_EQ(first, second) << "the loader ignores a second request for the scene it is loading";
  engine::Ref<engine::Image> fill(bar);
  Create("Runner").AddComponent<game::MainMenu>();  // any component to own the routine
  auto* owner = world.FindObjectOfType<game::MainMenu>();
  // The routine moves the bar from the load's own progress. After two frames the fill has to lie
  // between 0.2 and 1: already moving, but not yet full.
  owner->StartRoutine(game::LoadSceneWithProgress("MainMenu", {&screen, bar}));
  RunFrames(2);
  EXPECT_GT(bar->fillAmount, 0.2f);
  EXPECT_LT(bar->fillAmount, 1.0f);
}

// Build runs a frame after the two icons are wired, and the menu applies the stored sound choice
// by then. A stored volume must therefore be set before Build.
class MainMenuTest : public SceneFlowTest {
 protected:
  game::MainMenu& Build() {
    auto* menu = Create("Menu").AddComponent<game::MainMenu>();
    menu->soundOn = &Create("SoundOn");
    menu->soundOff = &Create("SoundOff");
    RunFrames(1);
    return *menu;
  }
  // Reads the listener's volume, so the tests check what is heard and not just the setting.
  float Volume() { return world.System<engine::AudioSystem>().ListenerVolume(); }
};

// The danger is a start-up that writes its default of 1 over a stored 0. Volume, setting and icons
// are checked separately because any of them could disagree with the rest.
TEST_F(MainMenuTest, TheMuteChoiceSurvivesARestart) {
  prefs.SetFloat(game::keys::kSound, 0);
  auto& menu = Build();
  EXPECT_FLOAT_EQ(Volume(), 0);
  EXPECT_FLOAT_EQ(prefs.GetFloat(game::keys::kSound), 0) << "the stored choice is not overwritten";
  EXPECT_TRUE(menu.soundOff->ActiveSelf());
  EXPECT_FALSE(menu.soundOn->ActiveSelf());
}

TEST_F(MainMenuTest, AFreshStoreStartsWithTheSoundOn) {
  auto& menu = Build();
  EXPECT_FLOAT_EQ(Volume(), 1);
  EXPECT_FLOAT_EQ(prefs.GetFloat(game::keys::kSound), 1);
  EXPECT_TRUE(menu.soundOn->ActiveSelf());
  // Sound changes the listener and the store in the same call, so the choice is kept without a
  // separate save.
  menu.Sound(0);
  EXPECT_FLOAT_EQ(Volume(), 0);
  EXPECT_FLOAT_EQ(prefs.GetFloat(game::keys::kSound), 0);
}

TEST_F(MainMenuTest, TheDeveloperButtonsDoNothingOutsideADevelopmentBuild) {
  auto& menu = Build();
  menu.AddCash(1000);
  menu.AddGems(10);
  menu.TimeSet(5);
  // Expected values follow the build flag, so the same test holds in both kinds of build: 1000, 10
  // and speed 5 in a development build, and 0, 0 and speed 1 in any other.
  bool dev = engine::kDevelopmentBuild;
  EXPECT_EQ(prefs.GetInt(game::keys::kDuzivari), dev ? 1000 : 0);
  EXPECT_EQ(prefs.GetInt(game::keys::kVezozur), dev ? 10 : 0);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), dev ? 5.0f : 1.0f);
  // The time scale is global, so it is put back to 1; at speed 5 the waits in later tests would
  // end early.
  engine::Time::SetTimeScale(1);
}

}  // namespace

namespace {

// The mission screen has its own way into the loader, and it must end the same way: a report, and
// no loading screen left up. It gets one frame before the checks.
TEST_F(SceneFlowTest, TheMissionUiLoaderReportsAnUnknownSceneAndHidesItsScreen) {
  auto* ui = Create("MissionUi").AddComponent<game::UIManager>();
  ui->Loading = &Create("Loading");
  ui->Loading->SetActive(false);
  engine::LogCapture log;
  ui->LoadScene("NoSuchScene");
  RunFrames(1);
  EXPECT_TRUE(log.Contains("cannot load the scene 'NoSuchScene'"));
  EXPECT_FALSE(ui->Loading->ActiveSelf());
}

}  // namespace

namespace {

// Each mode has a confirmation panel of its own, and the switcher has one shared panel. Picking
// mode 1 must move the name, the highlight and the confirmation together, leaving nothing of mode
// 0 showing.
TEST_F(SceneFlowTest, TheWorldSwitcherNamesThePickedModeAndItsGoButtonLoadsItASecondLater) {
  auto* switcher = Create("Switcher").AddComponent<game::SwitchModeHandler>();
  switcher->sceneNameText = Create("Name").AddComponent<engine::Text>();
  switcher->worldModeSwitchPanel = &Create("Panel");
  switcher->worldModeSwitchPanel->SetActive(false);
  switcher->worldModeswitchButton = Create("Go").AddComponent<engine::Button>();
  switcher->loadingScreen = &Create("Loading");
  switcher->loadingScreen->SetActive(false);
  for (int i = 0; i < 2; ++i) {
    switcher->highlights.emplace_back(&Create("Highlight" + std::to_string(i)));
    engine::GameObject& confirm = Create("Confirm" + std::to_string(i));
    confirm.SetActive(false);
    // An entry holds the shown name, the index, the scene to load and the mode's own confirmation
    // panel.
    switcher->modes.push_back({i == 0 ? "ZOO" : "DINO PARK", i, i == 0 ? "Gameplay" : "Gameplay1", &confirm});
  }
  RunFrames(1);
  EXPECT_EQ(switcher->sceneNameText->text, "ZOO") << "the first frame picks mode 0";
  switcher->SelectMode(1);
  switcher->AssignWorldMode(1);
  EXPECT_EQ(switcher->sceneNameText->text, "DINO PARK");
  EXPECT_FALSE(switcher->highlights[0]->ActiveSelf());
  EXPECT_TRUE(switcher->highlights[1]->ActiveSelf());
  EXPECT_TRUE(switcher->modes[1].worldModeSwitchPanel->ActiveSelf());
  EXPECT_FALSE(switcher->modes[0].worldModeSwitchPanel->ActiveSelf());
  EXPECT_TRUE(switcher->worldModeSwitchPanel->ActiveSelf());
  ASSERT_TRUE(switcher->worldModeswitchButton->Click());
  EXPECT_TRUE(switcher->loadingScreen->ActiveSelf());
  // The loading screen is up at once, but the scene must not change before the one-second delay is
  // over.
  RunSeconds(0.9f);
  EXPECT_EQ(Active(), "");
  EXPECT_TRUE(RunUntil(30, [&] { return Active() == "Gameplay1"; }));
}

}  // namespace

namespace {

// The stored number is the highest open index, so 1 opens levels 0 and 1, two of the three. A
// stored 9 lies beyond the list and opens all three without reading past its end.
TEST_F(SceneFlowTest, LevelSelectionUnlocksUpToTheStoredLevelAndAllWhenItIsBeyondTheList) {
  for (auto [stored, unlocked] : {std::pair{1, 2}, {9, 3}}) {
    SCOPED_TRACE(stored);
    prefs.SetInt(game::keys::kUnlockLevel, stored);
    auto* levels = Create("Levels").AddComponent<game::LevelSelection>();
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& button = Create("Level" + std::to_string(i));
      // Child order matters: the checks read child 0 as the open picture and child 1 as the lock.
      Create("Open", &button.transform()).SetActive(false);
      Create("Lock", &button.transform());
      auto* b = button.AddComponent<engine::Button>();
      // Starts out unpressable, so a button that can be pressed afterwards was opened by the
      // component.
      b->interactable = false;
      levels->levels.emplace_back(b);
    }
    RunFrames(1);
    EXPECT_EQ(prefs.GetInt(game::keys::kTotalLevels), 3);
    for (int i = 0; i < 3; ++i) {
      engine::Button& b = *levels->levels[static_cast<std::size_t>(i)];
      EXPECT_EQ(b.interactable, i < unlocked) << i;
      EXPECT_EQ(b.transform().GetChild(0)->gameObject().ActiveSelf(), i < unlocked) << i;
      EXPECT_EQ(b.transform().GetChild(1)->gameObject().ActiveSelf(), i >= unlocked) << i;
    }
    // The first pass's buttons and component are removed, and the frame after that lets the
    // removal finish, so the second pass starts with its own objects alone.
    for (auto& b : levels->levels) world.Destroy(b->gameObject());
    world.Destroy(levels->gameObject());
    RunFrames(1);
  }
}

}  // namespace
