/*
 * Builds the mode screen from a table of four cards and hands each widget to one
 * ModeSelectionManager. The cards fill lists in the manager that run in parallel, so one index
 * picks the same mode's highlight, scene name and playable flag, and it is also what a card click
 * passes to SelectMode. Badges, hints and notices are added after the cards so that they draw on
 * top, and the loading screen comes last.
 */
#include <string>

#include "content/frontend/front_end_ui.h"
#include "content/frontend/frontend_scenes.h"
#include "content/frontend/scene_services.h"
#include "content/ui_kit.h"
#include "engine/core/world.h"
#include "game/frontend/graphics_settings_manager.h"
#include "game/frontend/mode_selection_manager.h"
#include "game/core/scene_names.h"

namespace content::frontend {

using engine::GameObject;
using game::ModeSelectionManager;

namespace {

// One row of the screen's table. `name` is the stem for object names, `caption` is what the player
// reads, and `scene` is both the name given to the manager and the key looked up among the
// registered scenes.
struct ModeCard {
  const char* name;
  const char* caption;
  const char* scene;
  // A manual switch: false keeps the card closed even when its scene is registered.
  bool playable;
  engine::Color color;
};

// A mode plays once its scene is registered.
const ModeCard kModes[] = {
    {"ModeZoo", "ZOO", game::scenes::kGameplay, true, {0.3f, 0.65f, 0.35f, 1}},
    {"ModeDinoPark", "DINO PARK", game::scenes::kGameplay1, true, {0.75f, 0.45f, 0.2f, 1}},
    {"ModeAquarium", "AQUARIUM", "Gameplay2", true, {0.2f, 0.5f, 0.85f, 1}},
    {"ModeAnimalEscape", "ANIMAL ESCAPE", "AnimalEscape", true, {0.75f, 0.3f, 0.6f, 1}},
};

}  // namespace

void BuildModeSelectScene(engine::Scene& scene) {
  MakeMenuCamera(scene, {0.15f, 0.3f, 0.45f, 1});
  GameObject& canvas = MakeCanvas(scene, "ModeCanvas");
  AddSceneServices(scene, SceneKind::FrontEnd);
  GameObject& managers = scene.CreateGameObject("Managers");
  auto& modes = *managers.AddComponent<ModeSelectionManager>();
  modes.ZooCh1Data = {"Zoo", 0, 2};

  MakeBackdrop(scene, canvas, {0.14f, 0.3f, 0.45f, 1});
  MakeLabel(scene, canvas, "Title", "CHOOSE A MODE", {0.5f, 1}, {0, -110}, {1000, 100}, 64);
  MakeButton(scene, canvas, "BackButton", "BACK", {0, 1}, {110, -60}, {180, 80})
      .onClick.AddListener(modes, &ModeSelectionManager::Back);
  auto& world = scene.world();
  // The bound matches the rows of kModes. A new mode needs this number raised and a place in the
  // two-by-two grid below.
  for (int i = 0; i < 4; ++i) {
    const ModeCard& card = kModes[i];
    // Even indices go left and odd ones right, the first two on the upper row. Card 2, the
    // aquarium, lands at (-235, -160).
    float x = (i % 2 == 0) ? -235.0f : 235.0f;
    float y = (i < 2) ? 150.0f : -160.0f;
    // Made before the button and 20 units larger each way, so when shown it appears as a 10-unit
    // frame around the card.
    GameObject& highlight = MakePanel(scene, canvas, std::string(card.name) + "Selected", {0.5f, 0.5f}, {x, y},
                                      {440, 290}, {1, 0.9f, 0.3f, 1});
    highlight.SetActive(false);
    modes.SelectedMode.emplace_back(&highlight);
    engine::Button& button = MakeButton(scene, canvas, card.name, card.caption, {0.5f, 0.5f}, {x, y}, {420, 270});
    button.GetComponent<engine::Image>()->color = card.color;
    button.GetComponentInChildren<engine::Text>()->fontSize = 40;
    button.onClick.AddListener(modes, &ModeSelectionManager::SelectMode, i);
    modes.Modes.emplace_back(card.scene);
    // Both conditions must hold: a row marked playable whose scene is not registered ends up false
    // and gets the "COMING SOON" label from the next line, which reads the value just pushed.
    modes.Playable.push_back(card.playable && world.Scenes().IsRegistered(card.scene));
    if (!modes.Playable.back()) MakeLabel(scene, button.gameObject(), "ComingSoon", "COMING SOON", {0.5f, 0}, {0, 40}, {400, 40}, 22);
  }
  // Only cards 1 and 3 carry a badge. The grid formula is repeated here and shifted by (160, 110)
  // towards the upper right corner: card 1 gives (395, 260), card 3 gives (395, -50). A change to
  // the card grid has to be made here too.
  for (int i : {1, 3}) {
    GameObject& badge = MakePanel(scene, canvas, std::string(kModes[i].name) + "New", {0.5f, 0.5f},
                                  {(i % 2 == 0 ? -235.0f : 235.0f) + 160, (i < 2 ? 150.0f : -160.0f) + 110}, {110, 46},
                                  {0.9f, 0.15f, 0.15f, 1});
    MakeLabel(scene, badge, "NewText", "NEW", {0.5f, 0.5f}, {0, 0}, {110, 46}, 24);
    (i == 1 ? modes.NewAlertDinoText : modes.NewAlertAnimalEscapeText) = &badge;
  }
  // Gets no click listener here; the manager just receives the button.
  engine::Button& play = MakeButton(scene, canvas, "PlayButton", "PLAY", {0.5f, 0}, {0, 110}, {360, 120});
  play.GetComponentInChildren<engine::Text>()->fontSize = 44;
  modes.PlayButton = &play;
  // Card 0 reaches up to y 285 and this hint starts at 298, so it floats 13 units above the zoo
  // card. The escape hint below keeps the same distance from card 3, but starts hidden.
  GameObject& pointer = MakePanel(scene, canvas, "TutorialSelect", {0.5f, 0.5f}, {-235, 320}, {300, 44}, {1, 0.9f, 0.3f, 1});
  MakeLabel(scene, pointer, "TutorialSelectText", "START IN THE ZOO", {0.5f, 0.5f}, {0, 0}, {300, 44}, 20).color = {0.1f, 0.1f, 0.1f, 1};
  modes.TutorialSelect = &pointer;
  GameObject& escapePointer = MakePanel(scene, canvas, "TutorialAnimalEscapeMode", {0.5f, 0.5f}, {235, 10}, {300, 44},
                                        {1, 0.9f, 0.3f, 1});
  MakeLabel(scene, escapePointer, "TutorialEscapeText", "TRY ANIMAL ESCAPE", {0.5f, 0.5f}, {0, 0}, {300, 44}, 20).color = {0.1f, 0.1f, 0.1f, 1};
  escapePointer.SetActive(false);
  modes.TutorialAnimalEscapeMode = &escapePointer;

  modes.ZooChapterCompletePanel = &MakeNotice(scene, canvas, "ZooChapterCompletePanel", "DINO PARK IS LOCKED",
                                              "Finish the zoo's first chapter to open it.");
  modes.ZooAnimalRideCompletePanel = &MakeNotice(scene, canvas, "ZooAnimalRideCompletePanel", "ANIMAL ESCAPE IS LOCKED",
                                                 "Ride the elephant in the zoo to open it.");
  // An ordinary notice with a second button placed above its OK. As a child of the panel, that
  // button appears and disappears with it.
  GameObject& rate = MakeNotice(scene, canvas, "RateusPanel", "COMING SOON", "This mode is on its way. Rate us meanwhile!");
  modes.RateusButton = &MakeButton(scene, rate, "RateusButton", "RATE US", {0.5f, 0}, {0, 160}, {220, 70});
  modes.RateusButton->onClick.AddListener(modes, &ModeSelectionManager::RateUs);
  modes.RateusPanel = &rate;
  // The manager gets the screen and the bar; the label is not passed on.
  LoadingParts loading = MakeLoadingScreen(scene, canvas);
  modes.LoadingScreen = loading.screen;
  modes.LoadingFill = loading.fill;
}

}  // namespace content::frontend
