/*
 * Builds the puzzle's canvases and wires their buttons. BuildPuzzleHud makes the game, mode and
 * store controllers first, then passes them to the helpers, which create the widgets, store
 * references to them in the controllers and add the click listeners. The PuzzleHud it returns
 * carries the parts that the rest of the scene must link to. Panels that wait for an event are
 * built inactive. Layering goes by sortOrder: tutorial 5, panels 10, black fade 20.
 */
#include "content/puzzle/puzzle_hud.h"

#include "content/ui_kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/puzzle/animal_escape_ui_controller.h"
#include "game/puzzle/game_controller.h"
#include "game/puzzle/level_flow_timing.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace game::puzzle;

namespace {

const Color kPanel{0.1f, 0.14f, 0.2f, 0.85f};

template <class Fn>
void OnClick(engine::Button& button, Fn fn) {
  // The listener keeps whatever fn captured for as long as the button holds it, so objects
  // captured by reference must live as long as the button.
  button.onClick.AddListener(std::move(fn));
}

void BuildControls(engine::Scene& scene, GameObject& canvas, GameUIController& ui,
                   AnimalEscapeUIController& mode) {
  GameObject& safe = scene.CreateGameObject("SafeArea", &canvas.transform());
  auto* safeRect = safe.AddComponent<engine::UiRect>();
  safeRect->Stretch();
  // MainUI below is stretched inside this rect, so the controls follow when the safe area's rect
  // is changed.
  ui.safeAreaPanel = safeRect;
  GameObject& main = scene.CreateGameObject("MainUI", &safe.transform());
  main.AddComponent<engine::UiRect>()->Stretch();
  ui.MainUICanvas = &main;

  // Offsets run from the anchor to the box's centre: here 59 down less half of 70 leaves a margin
  // of 24 at the top, and CoinBox gets the same 24 on its right from 139 - 115.
  GameObject& levelBox = MakePanel(scene, main, "LevelBox", {0.5f, 1}, {0, -59}, {300, 70}, kPanel);
  ui.levelText = &MakeLabel(scene, levelBox, "LevelText", "LEVEL 1", {0.5f, 0.5f}, {0, 0}, {300, 70}, 40);
  GameObject& coins = MakePanel(scene, main, "CoinBox", {1, 1}, {-139, -59}, {230, 70}, kPanel);
  MakePanel(scene, coins, "CoinIcon", {0, 0.5f}, {37, 0}, {42, 42}, {1, 0.8f, 0.15f, 1});
  ui.CoinsTextNew = &MakeLabel(scene, coins, "CoinsTextNew", "0", {1, 0.5f}, {-96, 0}, {160, 60}, 36);
  ui.CoinsTextNew->alignment = engine::TextAlignment::MiddleRight;

  auto& shop = MakeButton(scene, main, "ShopButton", "SKINS", {0, 1}, {104, -59}, {160, 70});
  OnClick(shop, [&ui] { ui.ShopButton(); });
  // Both sound buttons take the same place, and the mode controller receives both. A press on
  // SOUND ON passes false to SetAudio, so the caption tells the present state and not the effect
  // of a press.
  auto& soundOn = MakeButton(scene, main, "SoundOn", "SOUND ON", {0, 1}, {104, -140}, {160, 60});
  auto& soundOff = MakeButton(scene, main, "SoundOff", "SOUND OFF", {0, 1}, {104, -140}, {160, 60});
  mode.soundOn = &soundOn.gameObject();
  mode.soundOff = &soundOff.gameObject();
  OnClick(soundOn, [&mode] { mode.SetAudio(false); });
  OnClick(soundOff, [&mode] { mode.SetAudio(true); });
  auto& pause = MakeButton(scene, main, "PauseButton", "PAUSE", {0, 1}, {104, -216}, {160, 60});
  OnClick(pause, [&mode] { mode.PauseGame(); });

  auto& replay = MakeButton(scene, main, "ReplayButton", "REPLAY", {1, 0}, {200, 470}, {180, 80});
  OnClick(replay, [&ui] { ui.ReplayButton(); });
  // Corner pivots: the slide positions place the buttons flush with their edge.
  ui.replayButton = replay.GetComponent<engine::UiRect>();
  // Pivot and anchor are both the bottom right corner, so x 200 with a width of 180 starts the
  // button 20 beyond the right edge, out of view; the skip button mirrors this at the left, from
  // -200 to -20.
  ui.replayButton->pivot = {1, 0};
  auto& skip = MakeButton(scene, main, "SkipButton", "SKIP (AD)", {0, 0}, {-200, 470}, {180, 80});
  OnClick(skip, [&ui] { ui.SkipButton(); });
  ui.skipButton = skip.GetComponent<engine::UiRect>();
  ui.skipButton->pivot = {0, 0};
}

GameObject& BuildPausePanel(engine::Scene& scene, GameObject& canvas, AnimalEscapeUIController& mode) {
  GameObject& pause = MakePanel(scene, canvas, "PausePanel", {0.5f, 0.5f}, {0, 0}, {520, 360}, kPanel);
  MakeLabel(scene, pause, "PausedText", "PAUSED", {0.5f, 1}, {0, -75}, {400, 70}, 48);
  auto& resume = MakeButton(scene, pause, "ResumeButton", "RESUME", {0.5f, 0.5f}, {0, 0}, {260, 80});
  OnClick(resume, [&pause] { pause.SetActive(false); });
  auto& leave = MakeButton(scene, pause, "MenuButton", "MODES", {0.5f, 0}, {0, 80}, {260, 80});
  OnClick(leave, [&mode] { mode.SceneLoadSimple("ModeSelect"); });
  pause.SetActive(false);
  return pause;
}

void BuildStore(engine::Scene& scene, GameObject& canvas, PuzzleSkinStore& store) {
  GameObject& panel = MakePanel(scene, canvas, "SkinStore", {0.5f, 0.5f}, {0, 0}, {560, 620}, kPanel);
  MakeLabel(scene, panel, "StoreTitle", "SKINS", {0.5f, 1}, {0, -66}, {400, 60}, 44);
  auto* note = &MakeLabel(scene, panel, "StoreNote", "", {0.5f, 0}, {0, 132}, {520, 44}, 24);
  // Offset from the panel's top to a row's centre. Rows are 64 high and 76 apart, which leaves
  // gaps of 12. The panel's height is fixed at 620: a fourth row ends at 402, while a fifth would
  // end at 478, past the note's upper edge at 466.
  float y = -142;
  for (const SkinProduct& p : SkinProducts()) {
    // Type 0 is labelled as an animal skin and every other type as a board skin; a price of 0 or
    // less reads "free".
    const std::string caption = (p.type == 0 ? "Animals: " : "Board: ") + p.name +
                                (p.price > 0 ? "  " + std::to_string(p.price) : "  free");
    auto& button = MakeButton(scene, panel, "Skin" + std::to_string(p.id), caption, {0.5f, 1}, {0, y}, {440, 64});
    const int id = p.id;
    engine::Ref<engine::Text> noteRef = note;
    engine::Ref<PuzzleSkinStore> storeRef = &store;
    // The click holds Refs and a copy of the id, not the loop's p, and does nothing when the
    // store's Ref is empty.
    OnClick(button, [storeRef, noteRef, id] {
      if (!storeRef) return;
      const bool ok = storeRef->BuyOrSelect(id);
      engine::SetText(noteRef, ok ? "Selected " + FindProduct(id)->name : "Not enough coins");
    });
    y -= 76;
  }
  auto& close = MakeButton(scene, panel, "CloseStore", "CLOSE", {0.5f, 0}, {0, 72}, {220, 64});
  OnClick(close, [&panel] { panel.SetActive(false); });
  // The store announces that it was opened and the panel is shown in answer, so the store needs no
  // reference to the panel.
  store.opened.AddListener([&panel] { panel.SetActive(true); });
  panel.SetActive(false);
}

PuzzleWinPanel& BuildWinPanel(engine::Scene& scene, GameObject& canvas) {
  GameObject& holder = scene.CreateGameObject("WinPanelController", &canvas.transform());
  // The controller sits on a holder beside the panel, so hiding the panel does not deactivate the
  // controller's own object.
  auto* win = holder.AddComponent<PuzzleWinPanel>();
  GameObject& panel = MakePanel(scene, canvas, "WinPanel", {0.5f, 0.5f}, {0, -190}, {600, 330}, kPanel);
  win->panel = &panel;
  win->titleText = &MakeLabel(scene, panel, "WinTitle", "LEVEL COMPLETE", {0.5f, 1}, {0, -75}, {560, 70}, 50);
  win->swipesText = &MakeLabel(scene, panel, "WinSwipes", "", {0.5f, 0.5f}, {0, 20}, {560, 50}, 32);
  win->rewardText = &MakeLabel(scene, panel, "WinReward", "", {0.5f, 0.5f}, {0, -40}, {560, 50}, 36);
  win->rewardText->color = {1, 0.85f, 0.2f, 1};
  MakeLabel(scene, panel, "WinHint", "Tap to continue", {0.5f, 0}, {0, 56}, {560, 40}, 24);
  // The whole panel acts as the button. The layer is looked up at the moment of the press because
  // it is created after the HUD; with no layer the press is ignored.
  panel.AddComponent<engine::Button>()->onClick.AddListener([] {
    if (PuzzleLevelLayer* layer = PuzzleLevelLayer::Instance()) layer->Tapped();
  });
  panel.SetActive(false);
  return *win;
}

TutorialController& BuildTutorial(engine::Scene& scene) {
  GameObject& canvas = MakeCanvas(scene, "TutorialCanvas");
  auto* c = canvas.GetComponent<engine::Canvas>();
  c->sortOrder = 5;
  // Kept off the canvas, which starts inactive, so that the controller's own object stays active.
  auto* tutorial = scene.CreateGameObject("Tutorial").AddComponent<TutorialController>();
  tutorial->tutorialCanvas = &canvas;
  tutorial->tutorialCanvasRect = c;
  // The fingertip that shows the swipe: bright enough to read over any animal.
  GameObject& hand = MakePanel(scene, canvas, "HandPointer", {0, 0}, {0, 0}, {64, 64}, {1, 0.85f, 0.2f, 0});
  // The hand is drawn over the board where the player swipes, so it must let presses through.
  hand.GetComponent<engine::Image>()->raycastTarget = false;
  tutorial->pointerImage = hand.GetComponent<engine::Image>();
  MakeLabel(scene, canvas, "TutorialHint", "Swipe the animal the way the hand shows", {0.5f, 0}, {0, 175},
            {700, 50}, 30)
      .raycastTarget = false;
  canvas.SetActive(false);
  return *tutorial;
}

}  // namespace

PuzzleHud BuildPuzzleHud(engine::Scene& scene) {
  PuzzleHud hud;
  GameObject& canvas = MakeCanvas(scene, "PuzzleCanvas");
  auto* ui = canvas.AddComponent<GameUIController>();
  hud.gameUI = ui;
  auto* mode = scene.CreateGameObject("AnimalEscapeUI").AddComponent<AnimalEscapeUIController>();
  auto* store = scene.CreateGameObject("SkinStoreService").AddComponent<PuzzleSkinStore>();
  hud.store = store;
  BuildControls(scene, canvas, *ui, *mode);

  GameObject& start = MakePanel(scene, canvas, kStartButtonName, {0.5f, 0}, {0, 105}, {520, 90}, kPanel);
  MakeLabel(scene, start, "StartText", "TAP TO PLAY", {0.5f, 0.5f}, {0, 0}, {520, 90}, 44);
  start.AddComponent<engine::Button>()->onClick.AddListener([] {
    if (PuzzleLevelLayer* layer = PuzzleLevelLayer::Instance()) layer->Tapped();
  });
  start.SetActive(false);
  hud.startPanel = &start;
  GameObject& logo = MakePanel(scene, canvas, "Logo", {0.5f, 1}, {0, -155}, {620, 90}, {0.95f, 0.55f, 0.1f, 0.95f});
  logo.GetComponent<engine::Image>()->raycastTarget = false;
  MakeLabel(scene, logo, "LogoText", "ANIMAL ESCAPE", {0.5f, 0.5f}, {0, 0}, {620, 90}, 56).raycastTarget = false;
  hud.logo = &logo;

  GameObject& overlay = MakeCanvas(scene, "PuzzlePanels");
  overlay.GetComponent<engine::Canvas>()->sortOrder = 10;
  hud.winPanel = &BuildWinPanel(scene, overlay);
  mode->PausePanel = &BuildPausePanel(scene, overlay, *mode);
  BuildStore(scene, overlay, *store);
  GameObject& loading = MakePanel(scene, overlay, "Loading", {0.5f, 0.5f}, {0, 0}, {600, 120}, kPanel);
  MakeLabel(scene, loading, "LoadingText", "Loading", {0.5f, 1}, {0, -55}, {500, 50}, 32);
  GameObject& bar = MakePanel(scene, loading, "LoadingBar", {0.5f, 0}, {0, 36}, {520, 24}, {0.3f, 0.85f, 0.3f, 1});
  auto* fill = bar.GetComponent<engine::Image>();
  fill->type = engine::ImageType::Filled;
  fill->SetFillAmount(0);
  mode->Loading = &loading;
  mode->LoadingSlider = fill;
  loading.SetActive(false);
  hud.tutorial = &BuildTutorial(scene);

  GameObject& fade = MakeCanvas(scene, "BlackFade");
  fade.GetComponent<engine::Canvas>()->sortOrder = 20;
  GameObject& black = MakePanel(scene, fade, "BlackFadePanel", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 0, 1});
  // Stretch makes the panel cover the canvas, so the zero size given above does not matter.
  black.GetComponent<engine::UiRect>()->Stretch();
  // The fade canvas has the highest sortOrder here, so without this even a fully transparent panel
  // would swallow presses meant for the controls.
  black.GetComponent<engine::Image>()->raycastTarget = false;
  auto* uiController = scene.CreateGameObject("UIController").AddComponent<UIController>();
  uiController->blackFadePanel = black.GetComponent<engine::Image>();
  uiController->blackFadeCanvas = &fade;
  uiController->gameUI = ui;
  return hud;
}

}  // namespace content
