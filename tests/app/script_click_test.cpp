// Scripts press what a player's pointer would: a click on a button goes
// through the UI hit test, so a panel over it takes the click and the run fails
// naming the line and the panel; a missing or ambiguous target fails the same
// way; Q and E turn the camera axis as in the window; a held mouse axis holds;
// unknown axis and button names are refused before anything runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/app_main.h"
#include "app/runner/target_list.h"
#include "engine/camera/camera.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace app {
namespace {

using engine::PreferenceStore;

// A key not stored yet reads as 0, so the first press leaves 1 and a button that was not pressed
// still compares equal to 0.
void Count(const char* key) {
  auto& store = PreferenceStore::Current();
  store.SetInt(key, store.GetInt(key) + 1);
}

// Sums the camera-turn axis a frame sees, as the camera rig would read it.
class TurnMeter : public engine::Component {
 public:
  void Update() override {
    auto& store = PreferenceStore::Current();
    // Added up over frames, so the total depends on both the axis value and how many frames it was
    // held.
    store.SetFloat("TurnX", store.GetFloat("TurnX") + engine::Input::GetAxis("Mouse X"));
  }
};

// The Image matters even without a Button: Shade below has nothing beyond what this adds, and it
// still takes the click meant for Buy.
engine::GameObject& Widget(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                           engine::Vector2 position, engine::Vector2 size) {
  auto& go = scene.CreateGameObject(name, &parent.transform());
  go.AddComponent<engine::UiRect>()->Place({0.5f, 0.5f}, position, size);
  go.AddComponent<engine::Image>();
  return go;
}

// Two buttons, the right one under a panel; two look-alike rows.
void BuildHud(engine::Scene& scene) {
  auto& canvas = scene.CreateGameObject("HUD");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::UiRect>()->Stretch();
  Widget(scene, canvas, "Open", {-300, 0}, {200, 100}).AddComponent<engine::Button>()->onClick.AddListener(
      [] { Count("Open"); });
  Widget(scene, canvas, "Buy", {300, 0}, {200, 100}).AddComponent<engine::Button>()->onClick.AddListener(
      [] { Count("Buy"); });
  // Placed at Buy's position, larger in both directions (400x300 against 200x100) and created
  // after it, so it lies over the whole button. Open, on the other side, stays clear.
  Widget(scene, canvas, "Shade", {300, 0}, {400, 300});
  for (const char* row : {"Row1", "Row2"}) {
    // The fourth character of the name is its digit: Row1 goes to 300 and Row2 to -300, so the
    // rows do not overlap.
    auto& r = Widget(scene, canvas, row, {0, row[3] == '1' ? 300.0f : -300.0f}, {200, 80});
    // Both buttons are named Adopt, so a script needs the row in the path to tell them apart. The
    // lambda copies the pointer, which stays valid after the loop because it points to a string
    // literal.
    Widget(scene, r, "Adopt", {0, 0}, {100, 60}).AddComponent<engine::Button>()->onClick.AddListener(
        [row] { Count(row); });
  }
  scene.CreateGameObject("Meter").AddComponent<TurnMeter>();
}

class ScriptClick : public ::testing::Test {
 protected:
  void SetUp() override { PreferenceStore::Current().DeleteAll(); }

  // Plays the text for one second in the Hud scene, with any extra options added at the end, and
  // returns the exit code. The path is kept in script because error messages begin with it.
  int Play(const std::string& text, std::vector<std::string> extra = {}) {
    auto path = std::filesystem::path(::testing::TempDir()) /
                (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".txt");
    std::ofstream(path) << text;
    script = path.string();
    AppEnvironment env;
    env.registerScenes = [](engine::SceneManager& scenes) { scenes.Register("Hud", BuildHud); };
    env.out = &out;
    env.err = &err;
    std::vector<std::string> args{"--headless", "--scene", "Hud", "--seconds", "1", "--script", script};
    args.insert(args.end(), extra.begin(), extra.end());
    return AppMain(args, env);
  }
  int Stored(const char* key) { return PreferenceStore::Current().GetInt(key); }
  bool ErrorSays(const std::string& text) { return err.str().find(text) != std::string::npos; }

  std::string script;
  std::ostringstream out, err;
};

TEST_F(ScriptClick, AClickOnAnUncoveredButtonPressesItAndAnInlineCommentIsSkipped) {
  // The path Row2/Adopt picks one of two buttons with the same name, so Row2 counts the press and
  // Row1 stays at 0.
  ASSERT_EQ(Play("at 0.1 click Open   # the open button\nat 0.2 click Row2/Adopt\n"), 0) << err.str();
  EXPECT_EQ(Stored("Open"), 1);
  EXPECT_EQ(Stored("Row2"), 1);
  EXPECT_EQ(Stored("Row1"), 0);
}

TEST_F(ScriptClick, ACoveredButtonIsNotPressedAndTheRunFailsOnThatLine) {
  // The code is 1 because the script itself is well formed; the covered button is found during
  // play, after the first line has already clicked Open.
  EXPECT_EQ(Play("at 0.1 click Open\nat 0.2 click Buy\nat 0.3 click Open\n"), 1);
  EXPECT_EQ(Stored("Buy"), 0);
  EXPECT_EQ(Stored("Open"), 1);  // nothing after the failed line runs
  EXPECT_TRUE(ErrorSays(script + ":2: 'HUD/Buy' is covered by 'HUD/Shade'")) << err.str();
}

TEST_F(ScriptClick, MissingAndAmbiguousTargetsFailTheRunWithTheirLine) {
  struct Case {
    const char* line;
    const char* says;
  };
  for (const Case& c : {Case{"at 0.5 click Sell\n", ":1: no active widget or object named 'Sell'"},
                        Case{"at 0.5 click Adopt\n", ":1: 2 active objects are named 'Adopt'"},
                        Case{"at 0.5 press-button Sell\n", ":1: no active button named 'Sell'"}}) {
    // The stream keeps text from earlier runs, so it is cleared to make each message come from its
    // own case.
    err.str("");
    EXPECT_EQ(Play(c.line), 1) << c.line;
    EXPECT_TRUE(ErrorSays(c.says)) << err.str();
    // With two buttons named Adopt, the run must fail without pressing either, not settle for the
    // first one found.
    EXPECT_EQ(Stored("Row1") + Stored("Row2"), 0);
  }
}

TEST_F(ScriptClick, QAndETurnTheCameraAxisAndAHeldMouseAxisHolds) {
  ASSERT_EQ(Play("at 0 hold-key E for 0.5\n"), 0) << err.str();
  float byKey = PreferenceStore::Current().GetFloat("TurnX");
  EXPECT_NEAR(byKey, 30, 1.5f);  // one unit a frame for half a second
  // TurnMeter adds to the stored sum, so without this the 30 from the first run would turn the
  // expected -60 into about -30.
  PreferenceStore::Current().DeleteAll();
  ASSERT_EQ(Play("at 0 hold-axis \"Mouse X\" -2 for 0.5\n"), 0) << err.str();
  // Thirty frames at -2 each make -60; the tolerance of 3 allows for one frame more or less at the
  // ends.
  EXPECT_NEAR(PreferenceStore::Current().GetFloat("TurnX"), -60, 3);
}

TEST_F(ScriptClick, UnknownAxisAndButtonNamesAreBadLines) {
  // Both names are refused while the script is read, so one attempt reports both lines and the
  // exit code is 2, not the 1 of a click that fails during play.
  EXPECT_EQ(Play("at 0 hold-axis Vertcal 1 for 1\nat 0 button Jmup\n"), 2);
  EXPECT_TRUE(ErrorSays(":1: unknown axis 'Vertcal' (axes: Horizontal, Mouse X, Mouse Y, Vertical)"))
      << err.str();
  EXPECT_TRUE(ErrorSays(":2: unknown button 'Jmup' (buttons: Jump, Pee, Run)")) << err.str();
}

TEST_F(ScriptClick, ListPrintsWhatCanBeClickedAndWhatCoversTheRest) {
  ASSERT_EQ(Play("", {"--list", "*"}), 0) << err.str();
  // The newline straight after the path shows that Open is listed without a note, while Buy is
  // followed by what covers it.
  EXPECT_NE(out.str().find("HUD/Open\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("HUD/Buy  ('HUD/Buy' is covered by 'HUD/Shade')"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("HUD/Row1/Adopt"), std::string::npos) << out.str();
}

// A pattern has to match the whole name, so Buy* does not find OpenBuy, and ? stands for exactly
// one character. The star also runs across slashes, which lets *Adopt match a full path.
TEST(TargetPattern, StarsAndQuestionMarksMatchAsInAShell) {
  EXPECT_TRUE(MatchesPattern("*", "Anything"));
  EXPECT_TRUE(MatchesPattern("Buy*", "BuyEnclosureButton"));
  EXPECT_TRUE(MatchesPattern("*Adopt", "HUD/Row1/Adopt"));
  EXPECT_TRUE(MatchesPattern("Row?", "Row2"));
  EXPECT_FALSE(MatchesPattern("Row?", "Row22"));
  EXPECT_FALSE(MatchesPattern("Buy*", "OpenBuy"));
}

}  // namespace
}  // namespace app
