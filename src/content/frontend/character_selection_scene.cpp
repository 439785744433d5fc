/*
 * Assembles the character selection scene and wires it to CharSelect, which receives references to
 * the objects it drives and the button clicks. BuildCharacterSelectionScene reads the catalogue
 * and either shows an error screen or calls BuildScreen. BuildScreen works in dependency order:
 * camera places, then character models, then the panels whose buttons refer to both. Four strips
 * share the same spot at the bottom, one per step of the screen, and only the base strip starts
 * visible. The top bar and the price and buy controls sit outside the strips, so they do not
 * depend on which one is showing.
 */
#include <string>

#include "content/frontend/catalogue.h"
#include "content/frontend/character_models.h"
#include "content/frontend/front_end_ui.h"
#include "content/frontend/frontend_scenes.h"
#include "content/frontend/scene_services.h"
#include "content/shapes.h"
#include "content/ui_kit.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/currency_icons.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_rect.h"
#include "game/core/pref_keys.h"
#include "game/customization/char_select.h"
#include "game/customization/check_if_im_selected.h"
#include "game/core/scene_names.h"
#include "game/zoo/offers_data_manager.h"

namespace content::frontend {

using engine::GameObject;
using engine::Ref;
using engine::Scene;
using game::CharSelect;

namespace {

constexpr engine::Color kPanel{0.1f, 0.12f, 0.16f, 0.9f};
// Alpha 0: for panels that only group or position their children and should not be seen.
constexpr engine::Color kClear{0, 0, 0, 0};

// Bottom strip that holds one step of the screen; fits portrait and landscape.
GameObject& MakeStrip(Scene& scene, GameObject& canvas, const std::string& name) {
  return MakePanel(scene, canvas, name, {0.5f, 0}, {0, 150}, {1040, 270}, kPanel);
}

// Builds nothing yet: the function inside fills whatever root object it is given, and takes the
// scene from that root, so it captures nothing.
engine::Prefab ItemButtonTemplate() {
  return {"AccessoryButton", [](GameObject& root) {
            Scene& scene = *root.GetScene();
            root.AddComponent<engine::UiRect>()->Place({0.5f, 0.5f}, {0, 0}, {150, 170});
            // 150 by 170 behind a frame of 138 by 158, so when switched on it shows as a border 6
            // units wide.
            MakePanel(scene, root, "Highlight", {0.5f, 0.5f}, {0, 0}, {150, 170}, {1, 0.9f, 0.3f, 1}).SetActive(false);
            GameObject& frame = MakePanel(scene, root, "Frame", {0.5f, 0.5f}, {0, 0}, {138, 158}, {0.2f, 0.22f, 0.26f, 1});
            GameObject& inner = MakePanel(scene, frame, "Inner", {0.5f, 0.5f}, {0, 14}, {116, 106}, kClear);
            MakePanel(scene, inner, "IconBG", {0.5f, 0.5f}, {0, 0}, {104, 96}, {1, 1, 1, 1});
            // An invisible panel as large as the frame, so the whole tile takes the click and not
            // just the icon.
            GameObject& item = MakePanel(scene, root, "Item", {0.5f, 0.5f}, {0, 0}, {138, 158}, kClear);
            item.AddComponent<engine::Button>();
            MakeLabel(scene, item, "Name", "", {0.5f, 0}, {0, 20}, {136, 36}, 17);
            GameObject& lock = MakePanel(scene, item, "Lock", {1, 1}, {-22, -22}, {36, 36}, {0.15f, 0.15f, 0.15f, 0.95f});
            MakeLabel(scene, lock, "LockText", "", {0.5f, 0.5f}, {0, 0}, {36, 36}, 22).icon = engine::kCashIcon;
            GameObject& worn = MakePanel(scene, item, "Worn", {0, 1}, {22, -22}, {32, 32}, {0.2f, 0.8f, 0.3f, 1});
            MakeLabel(scene, worn, "WornText", "ON", {0.5f, 0.5f}, {0, 0}, {32, 32}, 14);
            // The worn mark and the highlight start hidden, while the lock starts visible.
            worn.SetActive(false);
          }};
}

// The models must already be in screen.SelectionCharaceters, in catalogue order, because entry i
// of one is paired with entry i of the other.
void BuildCharacterList(Scene& scene, GameObject& strip, CharSelect& screen, const Catalogue& catalogue) {
  float x = -420;
  // Buttons stand at x -420, -250, -80 and 90, leaving 20 units between them. The row stops at
  // four because a fifth, at 260, would run into the wardrobe button at 290.
  for (std::size_t i = 0; i < catalogue.characters.size() && i < 4; ++i, x += 170) {
    const CharacterEntry& c = catalogue.characters[i];
    engine::Button& button = MakeButton(scene, strip, "Character" + c.name, c.name, {0.5f, 0.5f}, {x, 30}, {150, 150});
    int id = c.id;
    button.onClick.AddListener(screen, &CharSelect::SelectChar, id);
    auto* manager = screen.SelectionCharaceters[i]->GetComponent<game::AcessoryManager>();
    GameObject& lock = MakePanel(scene, button.gameObject(), "Lock", {0.5f, 0}, {0, 18}, {130, 30}, {0.1f, 0.1f, 0.1f, 0.9f});
    char price[32];
    // %g writes a whole price without decimals, so 2500.0 shows as "2500".
    std::snprintf(price, sizeof price, "%g", c.price);
    engine::Text& priceLabel = MakeLabel(scene, lock, "LockPrice", price, {0.5f, 0.5f}, {0, 0}, {130, 30}, 18);
    priceLabel.color = {1, 0.85f, 0.2f, 1};
    priceLabel.icon = engine::kCashIcon;
    // The lock, the selected bar and the button are handed to the character's own manager, so each
    // model carries the references to its button in the list.
    manager->CharacterLock = &lock;
    GameObject& chosen = MakePanel(scene, button.gameObject(), "Selected", {0.5f, 1}, {0, 8}, {150, 12}, {0.2f, 0.85f, 0.3f, 1});
    chosen.SetActive(false);
    manager->SelectedIndicator = &chosen;
    manager->CharcterSelectButton = &button;
  }
  engine::Button& wardrobe = MakeButton(scene, strip, "WardrobeButton", "WARDROBE", {0.5f, 0.5f}, {290, 50}, {200, 90});
  wardrobe.onClick.AddListener(screen, &CharSelect::GoToAcessoriesType);
  engine::Button& boards = MakeButton(scene, strip, "HoverboardsButton", "HOVERBOARDS", {0.5f, 0.5f}, {290, -55}, {200, 90});
  boards.onClick.AddListener(screen, &CharSelect::HoverboardTutorialComplete);
  boards.onClick.AddListener(screen, &CharSelect::GoToHoverboardSelection);
  GameObject& pointer = MakePanel(scene, boards.gameObject(), "HoverboardTutorial", {0.5f, 1}, {0, 28}, {200, 40}, {1, 0.9f, 0.3f, 1});
  MakeLabel(scene, pointer, "HoverboardTutorialText", "NEW BOARDS!", {0.5f, 0.5f}, {0, 0}, {200, 40}, 18).color = {0.1f, 0.1f, 0.1f, 1};
  // Added only here because it needs the pointer object, which is itself a child of the button.
  // This is the button's third listener.
  boards.onClick.AddListener(engine::HideObject(&pointer));
  screen.HoverboardTutorial = &pointer;
}

void BuildCategories(Scene& scene, GameObject& strip, CharSelect& screen) {
  struct Category {
    const char* name;
    const char* caption;
    // A pointer to a member of CharSelect, so one loop can fill five differently named fields.
    Ref<engine::Button> CharSelect::*field;
  };
  const Category categories[] = {{"HairButton", "HAIR", &CharSelect::HairstyleButton},
                                 {"TopButton", "TOPS", &CharSelect::OutfitTopButton},
                                 {"BottomButton", "BOTTOMS", &CharSelect::OutfitBottomButton},
                                 {"ShoesButton", "SHOES", &CharSelect::ShoesButton},
                                 {"AccessoriesButton", "ACCESSORIES", &CharSelect::AccessoriesButton}};
  float x = -400;
  for (const Category& c : categories) {
    // Reads as screen.*(c.field): it stores the new button in the field this row names. No click
    // listener is added here, unlike for the back button below. The x values run -400, -222, -44,
    // 134, 312, leaving 13 units between buttons.
    screen.*c.field = &MakeButton(scene, strip, c.name, c.caption, {0.5f, 0.5f}, {x, 30}, {165, 120});
    x += 178;
  }
  MakeButton(scene, strip, "CategoriesBack", "BACK", {0.5f, 0}, {0, 45}, {200, 60})
      .onClick.AddListener(screen, &CharSelect::GoToBaseSelection);
}

void BuildItemPanel(Scene& scene, GameObject& strip, CharSelect& screen) {
  screen.AcessoryTypeHeadingText = &MakeLabel(scene, strip, "ItemsHeading", "", {0, 1}, {150, -28}, {280, 44}, 26);
  // Starts empty; CharSelect gets both this container and the tile template. With tiles 150 wide
  // and 14 between them, five take 806 of the 900 units.
  GameObject& container = scene.CreateGameObject("ItemsContainer", &strip.transform());
  container.AddComponent<engine::UiRect>()->Place({0.5f, 0.5f}, {-30, -14}, {900, 180});
  auto* layout = container.AddComponent<engine::LayoutGroup>();
  layout->kind = engine::LayoutKind::Horizontal;
  layout->spacing = 14;
  screen.ItemsContainer = &container;
  MakeButton(scene, strip, "ItemsBack", "BACK", {1, 1}, {-80, -30}, {140, 50})
      .onClick.AddListener(screen, &CharSelect::GoToAcessoriesType);
  screen.AccessoryButton = ItemButtonTemplate();
  screen.IconBGcolors = {{0.95f, 0.6f, 0.6f, 1}, {0.6f, 0.8f, 0.95f, 1}, {0.7f, 0.95f, 0.6f, 1}};
}

// Each board needs a model under the display, a button in the strip and an entry in
// screen.Hoverboards, and one pass of the loop makes all three so that their order agrees.
void BuildHoverboards(Scene& scene, GameObject& strip, CharSelect& screen, const Catalogue& catalogue,
                      const CameraPlaces& places) {
  GameObject& display = scene.CreateGameObject("HoverboardDisplay");
  // Moves the parent of all the boards, so one tween serves whichever board is shown. It rises
  // 0.04 from where it stands and returns, without end (-1 loops), and stays off until it is
  // enabled through screen.FOW.
  auto* bob = display.AddComponent<engine::TweenAnimation>();
  bob->animationType = engine::TweenAnimationType::LocalMove;
  bob->endValueV3 = {0, 0.04f, 0};
  bob->isRelative = true;
  bob->duration = 0.8f;
  bob->loops = -1;
  bob->loopType = engine::LoopType::Yoyo;
  bob->easeType = engine::Ease::InOutSine;
  bob->SetEnabled(false);
  screen.FOW = bob;
  float x = -300;
  for (std::size_t i = 0; i < catalogue.hoverboards.size(); ++i, x += 230) {
    const HoverboardEntry& entry = catalogue.hoverboards[i];
    game::HoverboardData data;
    // Across the view, so the whole board shows under the feet.
    GameObject& board = MakeShape(scene, "Hoverboard" + entry.name, Shape::Box, {0, -0.04f, 0}, {1.3f, 0.08f, 0.55f},
                                  entry.color, &display.transform());
    board.SetActive(false);
    data.Hoverboard = &board;
    data.Price = entry.price;
    // Cannot miss: ReadHoverboards refuses a board whose camera is not a listed place.
    data.CameraPosition = places.at(entry.camera);
    engine::Button& button = MakeButton(scene, strip, "Board" + entry.name, entry.name, {0.5f, 0.5f}, {x, 20}, {200, 130});
    button.GetComponent<engine::Image>()->color = entry.color;
    GameObject& glow = MakePanel(scene, button.gameObject(), "Glow", {0.5f, 0}, {0, -8}, {200, 10}, {1, 1, 1, 1});
    glow.SetActive(false);
    data.ButtonGlow = &glow;
    MakeLabel(scene, button.gameObject(), "BoardPrice", entry.price > 0 ? std::to_string(entry.price) : "FREE",
              {0.5f, 0}, {0, 22}, {200, 30}, 18)
        .icon = entry.price > 0 ? engine::kCashIcon : "";
    // One number serves as the position in screen.Hoverboards, the argument of the click and the
    // value set for the kActiveHoverboard check. It comes from the order in hoverboards.json, so
    // reordering that file changes which board a number stands for.
    int index = static_cast<int>(i);
    button.onClick.AddListener(screen, &CharSelect::SelectHoverboard, index);
    // "IN USE" on the board the keeper rides, checked each time the panel opens.
    GameObject& inUse = MakePanel(scene, button.gameObject(), "InUse", {0.5f, 1}, {0, -16}, {120, 28},
                                  {0.1f, 0.1f, 0.1f, 0.85f});
    MakeLabel(scene, inUse, "InUseText", "IN USE", {0.5f, 0.5f}, {0, 0}, {120, 28}, 16);
    auto* check = inUse.AddComponent<game::CheckIfImSelected>();
    check->MyPref = std::string(game::keys::kActiveHoverboard);
    check->TrueState = index;
    check->Delay = 0.1f;
    // Added last, once the model, price, camera and glow are all set, because push_back stores a
    // copy.
    screen.Hoverboards.push_back(data);
  }
  MakeButton(scene, strip, "BoardsBack", "BACK", {1, 1}, {-80, -30}, {140, 50})
      .onClick.AddListener(screen, &CharSelect::GoToBaseSelection);
}

// Top bar: back and the coins on the left, next and free coins on the right;
// above the strip on the right, the price of the shown thing and its buy
// button, clear of the model in the middle.
void BuildBars(Scene& scene, GameObject& canvas, CharSelect& screen) {
  MakeButton(scene, canvas, "BackButton", "BACK", {0, 1}, {110, -60}, {180, 80})
      .onClick.AddListener(screen, &CharSelect::BackButton);
  GameObject& coins = MakePanel(scene, canvas, "CoinsBox", {0, 1}, {140, -160}, {240, 70}, kPanel);
  screen.Coins = &MakeLabel(scene, coins, "Coins", "0", {0.5f, 0.5f}, {0, 0}, {220, 60}, 30);
  screen.Coins->icon = engine::kCashIcon;
  engine::Button& next = MakeButton(scene, canvas, "NextButton", "NEXT", {1, 1}, {-110, -60}, {180, 80});
  // Only the reference is handed over; neither this button nor the buy button gets a listener
  // here.
  screen.NextButton = &next;
  GameObject& pointer = MakePanel(scene, canvas, "TutorialPlay", {1, 1}, {-110, -128}, {180, 44}, {1, 0.9f, 0.3f, 1});
  MakeLabel(scene, pointer, "TutorialPlayText", "TAP NEXT", {0.5f, 0.5f}, {0, 0}, {180, 44}, 20).color = {0.1f, 0.1f, 0.1f, 1};
  screen.TutorialPlay = &pointer;
  // The amount is the argument 500. The caption here and the texts of both cash notices in
  // BuildScreen repeat it, so they have to change together.
  MakeButton(scene, canvas, "FreeCoinsButton", "FREE 500 (AD)", {1, 1}, {-130, -200}, {220, 70})
      .onClick.AddListener(screen, &CharSelect::GetCoinsFromAds, 500);

  // Stacked above the strip, which ends at y 285 (150 plus half of 270): the price box and buy
  // button start at 295 and the lock label at 377.
  GameObject& lock = MakePanel(scene, canvas, "LockImage", {1, 0}, {-225, 405}, {220, 56}, {0.1f, 0.1f, 0.1f, 0.9f});
  MakeLabel(scene, lock, "LockText", "LOCKED", {0.5f, 0.5f}, {0, 0}, {220, 60}, 28).color = {1, 0.4f, 0.3f, 1};
  screen.LockImage = &lock;
  GameObject& price = MakePanel(scene, canvas, "BuyPriceBox", {1, 0}, {-340, 330}, {260, 70}, kPanel);
  screen.BuyPrice = &MakeLabel(scene, price, "BuyPrice", "0", {0.5f, 0.5f}, {0, 0}, {240, 60}, 30);
  screen.BuyPrice->icon = engine::kCashIcon;
  screen.BuyPriceBox = &price;
  screen.BuyButton = &MakeButton(scene, canvas, "BuyButton", "BUY", {1, 0}, {-110, 330}, {180, 70});
}

// Expects a catalogue that passed ReadCatalogue: the lookups by camera name below throw if a name
// is unknown.
void BuildScreen(Scene& scene, CharSelect& screen, const Catalogue& catalogue) {
  GameObject& cameraObject = scene.CreateGameObject("CustomizationCam");
  cameraObject.SetTag("MainCamera");
  auto* camera = cameraObject.AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->backgroundColor = {0.55f, 0.78f, 0.9f, 1};
  screen.CustomizationCam = camera;
  CameraPlaces places = BuildCameraPlaces(scene, catalogue);
  screen.FullBodyView = places.at(catalogue.bodyCamera);
  screen.BodyCamZoomFactor = catalogue.bodyZoom;
  // Starts the camera exactly at the full body view and its zoom, the same values CharSelect is
  // given, so the opening picture matches that view.
  camera->transform().SetPosition(screen.FullBodyView->Position());
  camera->transform().SetRotation(screen.FullBodyView->Rotation());
  camera->orthographicSize = catalogue.bodyZoom;
  MakeShape(scene, "Stage", Shape::Cylinder, {0, -0.05f, 0}, {2.2f, 0.05f, 2.2f}, {0.95f, 0.85f, 0.55f, 1});
  // At z 3, behind the models as seen from the camera's side at negative z.
  MakeShape(scene, "Backdrop", Shape::Box, {0, 1.5f, 3}, {12, 6, 0.2f}, {0.45f, 0.7f, 0.5f, 1});

  // One set of records per gender. These maps end with this function, but the records live on,
  // because each AcessoryItem holds a shared pointer to its own.
  SharedItems female, male;
  for (const CharacterEntry& c : catalogue.characters) {
    game::AcessoryManager& manager = BuildCharacterModel(scene, c, c.female ? catalogue.female : catalogue.male,
                                                         c.female ? female : male, places);
    // Added in catalogue order, which BuildCharacterList relies on when it pairs buttons with
    // models.
    screen.SelectionCharaceters.emplace_back(&manager.gameObject());
  }

  GameObject& canvas = MakeCanvas(scene, "SelectionCanvas");
  GameObject& base = MakeStrip(scene, canvas, "BaseSelectPanel");
  BuildCharacterList(scene, base, screen, catalogue);
  GameObject& types = MakeStrip(scene, canvas, "AccessoryTypePanel");
  BuildCategories(scene, types, screen);
  GameObject& items = MakeStrip(scene, canvas, "AccessorySelectPanel");
  BuildItemPanel(scene, items, screen);
  GameObject& boards = MakeStrip(scene, canvas, "HoverboardSelectPanel");
  BuildHoverboards(scene, boards, screen, catalogue, places);
  screen.BaseSelectPanel = &base;
  screen.AccessoryTypePanel = &types;
  screen.AccessorySelectPanel = &items;
  screen.HoverboardSelectPanel = &boards;
  // Hidden only after they have been filled; the base strip is left active as the first step.
  types.SetActive(false);
  items.SetActive(false);
  boards.SetActive(false);
  BuildBars(scene, canvas, screen);
  screen.NotenoughCashPanel = &MakeNotice(scene, canvas, "NotenoughCashPanel", "NOT ENOUGH CASH",
                                          "Earn cash in the zoo, or watch an ad for 500.");
  screen.CashReceviedPanel = &MakeNotice(scene, canvas, "CashReceviedPanel", "CASH RECEIVED", "+500 cash for you!");
  LoadingParts loading = MakeLoadingScreen(scene, canvas);
  screen.loading = loading.screen;
}

}  // namespace

void BuildCharacterSelectionScene(Scene& scene) {
  std::string error;
  // Read before anything is built, but its result is acted on only after the services and managers
  // exist, so both outcomes share them.
  std::optional<Catalogue> catalogue = ReadCatalogue(&error);
  AddSceneServices(scene, SceneKind::FrontEnd);
  GameObject& managers = scene.CreateGameObject("Managers");
  managers.AddComponent<game::OffersDataManager>();
  auto& screen = *managers.AddComponent<CharSelect>();
  if (!catalogue) {
    engine::Log::Error("character selection: " + error);
    // Asks the program to end with exit code 1. The camera and label below give the scene
    // something to show until then.
    scene.world().RequestQuit(1);
    MakeMenuCamera(scene, {0.3f, 0.1f, 0.1f, 1});
    GameObject& canvas = MakeCanvas(scene, "SelectionCanvas");
    MakeLabel(scene, canvas, "CatalogueError", "The wardrobe could not be read.", {0.5f, 0.5f}, {0, 0}, {1000, 80}, 36);
    // None of the screen's references have been set on this path, so the component is switched off
    // instead of running without them.
    screen.SetEnabled(false);
    return;
  }
  BuildScreen(scene, screen, *catalogue);
}

}  // namespace content::frontend
