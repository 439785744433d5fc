// The headless runner plays a tiny yard: a scripted axis walks an object, a
// scripted press clicks a UI button, a button and a key reach the game once,
// and a tap lands on a collider through the camera; what they did is in the
// preference store afterwards, as a player would find it.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/app_main.h"
#include "app/runner/stop_signal.h"
#include "engine/camera/camera.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"

namespace app {
namespace {

using engine::PreferenceStore;

// Leaves its results in the preference store, because the tests look at them after AppMain has
// returned and have no hold on the scene's objects.
class Walker : public engine::Component {
 public:
  void Update() override {
    float forward = engine::Input::GetAxisRaw("Vertical");
    // Speed is one unit a second at full axis, so an axis of 1 held for one second should end at z
    // = 1, whatever the frame length.
    transform().Translate(engine::Vector3{0, 0, 1} * forward * engine::Time::DeltaTime());
    auto& store = PreferenceStore::Current();
    store.SetFloat("WalkerZ", transform().Position().z);
    // Adds one for each frame that reports the press as new, so a press seen as new on two frames
    // would show up as 2 in the store.
    if (engine::Input::GetButtonDown("Jump")) store.SetInt("Jumps", store.GetInt("Jumps") + 1);
    if (engine::Input::GetKeyDown(engine::Key::E)) store.SetInt("Es", store.GetInt("Es") + 1);
  }
};

// Presses Ctrl+C on the tenth frame, as a player at the terminal might.
class Interrupter : public engine::Component {
 public:
  void Update() override {
    // Counted and stored before the signal is raised, so the interrupted frame is included: the
    // tenth frame leaves 10.
    PreferenceStore::Current().SetInt("FramesSeen", ++frames_);
    // raise returns after the handler has run, so the stop is already requested while this frame
    // is still being played.
    if (frames_ == 10) std::raise(SIGINT);
  }

 private:
  int frames_ = 0;
};

// Counts each kind of pointer event under its own key and adds up the drag deltas, so a test can
// check the whole movement without knowing how many frames it was split into.
class CrateTap : public engine::Component, public engine::IPointerHandler {
 public:
  void OnPointerDown(const engine::PointerEventData&) override { Count("Downs"); }
  void OnDrag(const engine::PointerEventData& data) override {
    auto& store = PreferenceStore::Current();
    store.SetFloat("DragX", store.GetFloat("DragX") + data.delta.x);
    store.SetFloat("DragY", store.GetFloat("DragY") + data.delta.y);
  }
  void OnPointerUp(const engine::PointerEventData&) override { Count("Ups"); }
  static void Count(const char* key) {
    auto& store = PreferenceStore::Current();
    store.SetInt(key, store.GetInt(key) + 1);
  }
  void OnPointerClick(const engine::PointerEventData&) override {
    auto& store = PreferenceStore::Current();
    store.SetInt("Taps", store.GetInt("Taps") + 1);
  }
};

// The crate and the camera share x = 0 and y = 0, with the crate 15 units further along z, so a
// tap aimed at the crate through the camera has a collider to hit. The button gets no canvas or
// rect here; the scripts reach it by name with press-button.
void BuildYard(engine::Scene& scene) {
  scene.CreateGameObject("Walker").AddComponent<Walker>();
  auto& buy = scene.CreateGameObject("BuyButton");
  buy.AddComponent<engine::Button>()->onClick.AddListener([] {
    auto& store = PreferenceStore::Current();
    store.SetInt("Clicks", store.GetInt("Clicks") + 1);
  });
  auto& crate = scene.CreateGameObject("Crate");
  crate.transform().SetPosition({0, 0, 5});
  crate.AddComponent<engine::BoxCollider>();
  crate.AddComponent<CrateTap>();
  auto& camera = scene.CreateGameObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>();
}

// Order matters: the first scene registered is the one that runs when no --scene is given, and the
// unknown-scene message lists the names in this order.
void RegisterYard(engine::SceneManager& scenes) {
  scenes.Register("Empty", [](engine::Scene&) {});
  scenes.Register("Yard", BuildYard);
  scenes.Register("Interrupted", [](engine::Scene& scene) {
    scene.CreateGameObject("Bell").AddComponent<Interrupter>();
  });
}

class HeadlessRun : public ::testing::Test {
 protected:
  // The store outlives a single run, and the components above add to what they find in it, so
  // counts left by an earlier test would spoil the exact totals expected here.
  void SetUp() override { PreferenceStore::Current().DeleteAll(); }

  // Names the file after the running test, so tests do not overwrite each other's scripts. A
  // second call in the same test replaces the first file.
  std::string WriteScript(const std::string& text) {
    auto path =
        std::filesystem::path(::testing::TempDir()) /
        (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".txt");
    // The temporary stream closes at the end of this statement, so the text is fully written
    // before a run opens the file.
    std::ofstream(path) << text;
    return path.string();
  }

  // Plays one whole run in this process and returns its exit code. Output is appended to out and
  // err, so a test that runs twice must clear them if it searches for the second run's text.
  int Run(std::vector<std::string> args) {
    AppEnvironment env;
    env.registerScenes = RegisterYard;
    env.out = &out;
    env.err = &err;
    return AppMain(args, env);
  }

  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(HeadlessRun, AScriptWalksClicksJumpsAndTaps) {
  std::string script = WriteScript(
      "# one second forward, then the rest\n"
      "at 0 hold-axis Vertical 1 for 1\n"
      "at 0.5 press-button BuyButton\n"
      "at 0.5 button Jump\n"
      "at 0.75 key E\n"
      "at 1 tap Crate\n");
  // Two seconds at 60 frames a second give the 120 frames checked below. The axis is released
  // after the first second, so the walker should stay near 1 and not reach 2.
  int code = Run({"--headless", "--scene", "Yard", "--seconds", "2", "--script", script});
  ASSERT_EQ(code, 0) << err.str();
  auto& store = PreferenceStore::Current();
  EXPECT_NEAR(store.GetFloat("WalkerZ"), 1.0f, 1e-3f);
  EXPECT_EQ(store.GetInt("Clicks"), 1);
  EXPECT_EQ(store.GetInt("Jumps"), 1);
  EXPECT_EQ(store.GetInt("Es"), 1);
  EXPECT_EQ(store.GetInt("Taps"), 1);
  // Nothing may be left unsaved: the run has to write the store out before AppMain returns.
  EXPECT_FALSE(store.HasPendingChanges());
  EXPECT_NE(out.str().find("ran 120 frames (2.00 s) of 'Yard'"), std::string::npos) << out.str();
}

TEST_F(HeadlessRun, AScriptedDragPressesMovesAndReleasesOnTheCollider) {
  std::string script = WriteScript("at 0.1 drag Crate 120 -40 for 0.5\n");
  ASSERT_EQ(Run({"--headless", "--scene", "Yard", "--seconds", "1", "--script", script}), 0)
      << err.str();
  auto& store = PreferenceStore::Current();
  EXPECT_EQ(store.GetInt("Downs"), 1);
  EXPECT_EQ(store.GetInt("Ups"), 1);
  // The sum of all deltas must equal the scripted 120 and -40, however many frames the half second
  // is divided into.
  EXPECT_NEAR(store.GetFloat("DragX"), 120, 1e-3f);
  EXPECT_NEAR(store.GetFloat("DragY"), -40, 1e-3f);
  EXPECT_EQ(store.GetInt("Taps"), 0);  // it let go away from the crate
}

TEST_F(HeadlessRun, CtrlCEndsTheRunAfterItsFrameAndSavesWhatItDid) {
  // One hundred seconds would be 6000 frames, so a count of 10 can come only from the interrupt.
  int code = Run({"--headless", "--scene", "Interrupted", "--seconds", "100"});
  // Put back before the expectations, since signal handling belongs to the whole process and a
  // leftover stop request could reach the runs of later tests.
  ClearStopRequest();
  std::signal(SIGINT, SIG_DFL);
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_EQ(PreferenceStore::Current().GetInt("FramesSeen"), 10);
  EXPECT_FALSE(PreferenceStore::Current().HasPendingChanges());
  EXPECT_NE(out.str().find("ran 10 frames"), std::string::npos) << out.str();
}

TEST_F(HeadlessRun, WithoutASceneTheFirstOfTheBuildOrderRuns) {
  ASSERT_EQ(Run({"--headless", "--frames", "3"}), 0) << err.str();
  // Three frames at 60 a second are 0.05 s. Empty runs because it was registered first.
  EXPECT_NE(out.str().find("ran 3 frames (0.05 s) of 'Empty'"), std::string::npos) << out.str();
}

TEST_F(HeadlessRun, AnUnknownSceneIsRefusedWithTheKnownOnes) {
  // Exit code 2 marks input refused before any frame is played; a run that fails for another
  // reason returns 1.
  EXPECT_EQ(Run({"--headless", "--scene", "Moon", "--frames", "3"}), 2);
  EXPECT_EQ(err.str(), "zookeeper: unknown scene 'Moon' (scenes: Empty, Yard, Interrupted)\n");
}

TEST_F(HeadlessRun, ABadScriptIsRefusedWithEveryBadLineAndNothingRuns) {
  std::string script = WriteScript("at 0 button Jump\nat 1 wave\nat x tap Crate\n");
  EXPECT_EQ(Run({"--headless", "--scene", "Yard", "--frames", "3", "--script", script}), 2);
  EXPECT_NE(err.str().find(script + ":2: unknown action 'wave'"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find(script + ":3: 'x' is not a time"), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "");
}

// The run ends at 1 s, so the lines at 5 s and 9 s are the two reported. This is a warning on the
// error stream: the exit code is still 0.
TEST_F(HeadlessRun, ScriptLinesAfterTheEndOfTheRunAreReported) {
  std::string script = WriteScript("at 0 button Jump\nat 5 button Jump\nat 9 tap Crate\n");
  ASSERT_EQ(Run({"--headless", "--scene", "Yard", "--seconds", "1", "--script", script}), 0);
  EXPECT_NE(err.str().find("2 script line(s) came after the run ended"), std::string::npos)
      << err.str();
}

// Builds its own environment because Run fills in the yard's scenes, and this case needs a
// registration that adds none.
TEST_F(HeadlessRun, WithNoScenesAtAllTheRunSaysSo) {
  AppEnvironment env;
  env.registerScenes = [](engine::SceneManager&) {};
  env.out = &out;
  env.err = &err;
  EXPECT_EQ(AppMain({"--headless", "--frames", "1"}, env), 2);
  EXPECT_EQ(err.str(), "zookeeper: no scenes are registered\n");
}

TEST_F(HeadlessRun, AMissingScriptFileIsRefused) {
  EXPECT_EQ(Run({"--headless", "--frames", "3", "--script", "/nonexistent/walk.txt"}), 2);
  EXPECT_NE(err.str().find("/nonexistent/walk.txt:0: cannot read the file"), std::string::npos);
}

TEST_F(HeadlessRun, AWindowThatCannotOpenSaysHowToPlayWithoutOne) {
  // The arguments are well formed and it is the window that fails, hence 1 and not the usage code
  // 2.
  EXPECT_EQ(Run({"--frames", "3"}), 1);
  EXPECT_NE(err.str().find("--headless"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("xvfb-run"), std::string::npos) << err.str();
}

TEST_F(HeadlessRun, ABadFlagExitsWithUsageErrorAndOneLine) {
  EXPECT_EQ(Run({"--headless", "--size", "big", "--frames", "3"}), 2);
  std::string message = err.str();
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

TEST_F(HeadlessRun, BenchFramesReportsFrameTimes) {
  // The benchmark count also sets the length of the run, so a headless run needs neither --frames
  // nor --seconds here. With nothing drawn, the drawing line must be absent.
  ASSERT_EQ(Run({"--headless", "--scene", "Yard", "--bench-frames", "30"}), 0) << err.str();
  EXPECT_NE(out.str().find("frames 30: median"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("99th percentile"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("physics: median"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("drawing:"), std::string::npos) << out.str();
}

TEST_F(HeadlessRun, AReplayedScriptLeavesTheSameDigestAndAnotherScriptDoesNot) {
  // Plays a script from a clean start and returns its digest. The store is emptied because its
  // counts would carry over, and out because find returns the first match: with old text left in,
  // every later call would give back the first run's digest.
  auto digest = [&](const std::string& text) {
    PreferenceStore::Current().DeleteAll();
    out.str("");
    std::string script = WriteScript(text);
    EXPECT_EQ(
        Run({"--headless", "--scene", "Yard", "--seconds", "1", "--script", script, "--digest"}),
        0);
    auto at = out.str().find("state digest ");
    // The label with its trailing space is 13 characters, and the 16 after it are the digest. A
    // missing label gives an empty string, which the size check below refuses.
    return at == std::string::npos ? std::string() : out.str().substr(at + 13, 16);
  };
  std::string walk = digest("at 0 hold-axis Vertical 1 for 0.5\nat 0.2 press-button BuyButton\n");
  ASSERT_EQ(walk.size(), 16u);
  EXPECT_EQ(digest("at 0 hold-axis Vertical 1 for 0.5\nat 0.2 press-button BuyButton\n"), walk);
  // Each of the last two scripts changes one thing: here the walker stops near 0.25 instead of
  // 0.5, and in the next the click is left out. The digest has to notice either.
  EXPECT_NE(digest("at 0 hold-axis Vertical 1 for 0.25\nat 0.2 press-button BuyButton\n"), walk);
  EXPECT_NE(digest("at 0 hold-axis Vertical 1 for 0.5\n"), walk);
}

}  // namespace
}  // namespace app
