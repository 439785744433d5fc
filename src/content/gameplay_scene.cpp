#include "content/gameplay_scene.h"

#include <vector>

#include "content/keeper.h"
#include "content/shapes.h"
#include "content/ui_kit.h"
#include "content/zoo/ordinary_zoo.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget_group.h"
#include "game/ads/bk_analytics.h"
#include "game/core/environment_scene_load_manager.h"
#include "game/core/game_manager.h"
#include "game/core/pref_components.h"
#include "game/zoo/game_progress_manager.h"
#include "game/scripting/instance_manager.h"
#include "game/scripting/ui_manager.h"
#include "game/zoo/game_progress_resetter.h"
#include "game/zoo/offers_data_manager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector3;
using game::GameProgressManager;

namespace {

constexpr Color kBoothColors[] = {{0.6f, 0.45f, 0.3f, 1}, {0.3f, 0.6f, 0.9f, 1},
                                  {0.9f, 0.75f, 0.2f, 1}, {0.85f, 0.3f, 0.6f, 1}};
constexpr Color kPeopleColor{0.95f, 0.8f, 0.65f, 1};

// Four booth models (one per level), seven workers, the purchase station.
void BuildTicketBooth(Scene& scene, GameProgressManager& gpm) {
  GameObject& booth = scene.CreateGameObject("TicketBooth");
  booth.transform().SetPosition({0, 0, -18});
  for (int level = 0; level < 4; ++level) {
    float height = 2.5f + 0.6f * static_cast<float>(level);
    GameObject& model = MakeShape(scene, "BoothLevel" + std::to_string(level), Shape::Box,
                                  {0, height / 2, 0}, {4.0f + level, height, 3}, kBoothColors[level],
                                  &booth.transform());
    model.SetActive(level == 0);
    gpm.TicketBooths.emplace_back(&model);
  }
  for (int i = 0; i < 7; ++i) {
    GameObject& worker = MakeShape(scene, "BoothWorker" + std::to_string(i), Shape::Capsule,
                                   {-3.0f + static_cast<float>(i), 1, 2.2f}, {0.6f, 1, 0.6f},
                                   {0.2f, 0.5f, 0.25f, 1}, &booth.transform());
    worker.SetActive(false);
    gpm.TicketBoothWorkers.emplace_back(&worker);
  }
  GameObject& station = MakeShape(scene, "TicketBoothStation", Shape::Cylinder, {5, 0.05f, 0},
                                  {2, 0.1f, 2}, {1, 0.85f, 0.1f, 1}, &booth.transform());
  gpm.TicketBootStation = &station;
  gpm.TicketBoothUnlockTrigger = &station;
}

void BuildVisitors(Scene& scene, GameProgressManager& gpm) {
  GameObject& walking = scene.CreateGameObject("WalkingPeople");
  for (int i = 0; i < 6; ++i)
    MakeShape(scene, "Visitor" + std::to_string(i), Shape::Capsule,
              {-10.0f + 4.0f * static_cast<float>(i), 1, -12}, {0.6f, 1, 0.6f}, kPeopleColor,
              &walking.transform());
  walking.SetActive(false);
  gpm.WalkingPeople = &walking;
  GameObject& crowd = scene.CreateGameObject("EnclosurePopulation");
  for (int i = 0; i < 4; ++i)
    MakeShape(scene, "Onlooker" + std::to_string(i), Shape::Capsule,
              {-6.0f + 4.0f * static_cast<float>(i), 1, 4}, {0.6f, 1, 0.6f}, kPeopleColor,
              &crowd.transform());
  crowd.SetActive(false);
  gpm.EnclosurPopulationParent = &crowd;
}

struct Hud {
  GameObject* canvas;
  GameObject* playerHud;
  // Dialogs drawn over everything else on the canvas, in this order.
  std::vector<GameObject*> dialogs;
};

// The chapter-complete panel with its reward and double-reward buttons, and
// the panel that announces a granted reward.
void BuildRewardPanels(Scene& scene, GameObject& canvas, GameProgressManager& gpm) {
  GameObject& chapter = MakePanel(scene, canvas, "ChapterCompletePanel", {0.5f, 0.5f}, {0, 0}, {640, 420});
  gpm.ChapterCompleteText = &MakeLabel(scene, chapter, "ChapterCompleteText", "", {0.5f, 1}, {0, -50}, {600, 60}, 34);
  auto& picture = MakePanel(scene, chapter, "AnimalImage", {0.5f, 0.5f}, {0, 50}, {120, 120}, {1, 1, 1, 1});
  gpm.AnimalImage = picture.GetComponent<engine::Image>();
  gpm.ChapterCompleteCoinText = &MakeLabel(scene, chapter, "ChapterCompleteCoinText", "", {0.3f, 0.5f}, {0, -50}, {200, 50});
  gpm.ChapterCompleteGemText = &MakeLabel(scene, chapter, "ChapterCompleteGemText", "", {0.7f, 0.5f}, {0, -50}, {200, 50});
  gpm.ChapterCompleteRewardButton = &MakeButton(scene, chapter, "ChapterRewardButton", "COLLECT", {0.3f, 0}, {0, 60}, {220, 70});
  gpm.ChapterCompleteRewardX2Button = &MakeButton(scene, chapter, "ChapterRewardX2Button", "X2", {0.7f, 0}, {0, 60}, {220, 70});
  chapter.SetActive(false);
  gpm.ChapterCompletePanel = &chapter;

  GameObject& reward = MakePanel(scene, canvas, "RewardPanel", {0.5f, 0.5f}, {0, 0}, {420, 260});
  GameObject& gem = MakePanel(scene, reward, "GemIcon", {0.3f, 0.6f}, {0, 0}, {60, 60}, {0.3f, 0.8f, 1, 1});
  GameObject& coin = MakePanel(scene, reward, "CashIcon", {0.3f, 0.6f}, {0, 0}, {60, 60}, {1, 0.85f, 0.2f, 1});
  gpm.RewardIcons = {&gem, &coin};
  gpm.RewardedAmountText = &MakeLabel(scene, reward, "RewardedAmountText", "", {0.6f, 0.6f}, {0, 0}, {200, 60});
  engine::Ref<GameObject> rewardRef(&reward);
  MakeButton(scene, reward, "RewardClose", "OK", {0.5f, 0}, {0, 50}, {160, 60}).onClick.AddListener([rewardRef] {
    if (rewardRef) rewardRef->SetActive(false);
  });
  reward.SetActive(false);
  gpm.RewardPanel = &reward;
}

Hud BuildHud(Scene& scene, GameProgressManager& gpm, game::EnvironmentSceneLoadManager& loader) {
  engine::Ref<GameProgressManager> manager(&gpm);
  GameObject& canvas = MakeCanvas(scene, "HUD");
  GameObject& playerHud = scene.CreateGameObject("PlayerHud", &canvas.transform());
  playerHud.AddComponent<engine::UiRect>()->Stretch();
  playerHud.AddComponent<engine::WidgetGroup>();
  GameObject& balances = MakePanel(scene, playerHud, "Balances", {0, 1}, {170, -50}, {320, 80});
  gpm.DuzivariText = &MakeLabel(scene, balances, "DuzivariText", "0", {0.25f, 0.5f}, {0, 0}, {150, 60});
  gpm.VezozurText = &MakeLabel(scene, balances, "VezozurText", "0", {0.75f, 0.5f}, {0, 0}, {150, 60});

  GameObject& boothPanel = MakePanel(scene, canvas, "TicketBoothPanel", {0.5f, 0.5f}, {0, 0}, {520, 300});
  MakeLabel(scene, boothPanel, "BoothTitle", "UPGRADE TICKET BOOTH", {0.5f, 1}, {0, -45}, {500, 60});
  gpm.TicketBoothCost = &MakeLabel(scene, boothPanel, "TicketBoothCost", "0", {0.5f, 0.5f}, {0, 10}, {300, 60});
  engine::Button& buy = MakeButton(scene, boothPanel, "BuyBoothUpgrade", "BUY", {0.5f, 0}, {0, 60}, {220, 70});
  buy.onClick.AddListener([manager] {
    if (manager) manager->UpgradeTicketingBooth();
  });
  gpm.TicketBoothPanel = &boothPanel;

  GameObject& openBooth = MakeButton(scene, playerHud, "OpenBoothPanel", "BOOTH", {1, 0}, {-120, 70}, {200, 80}).gameObject();
  engine::Ref<GameObject> panelRef(&boothPanel);
  openBooth.GetComponent<engine::Button>()->onClick.AddListener([panelRef, manager] {
    if (manager) manager->ShowCost();
    if (panelRef) panelRef->SetActive(true);
  });

  GameObject& lowCash = MakePanel(scene, canvas, "NotEnoughCashPanel", {0.5f, 0.5f}, {0, 0}, {520, 260});
  MakeLabel(scene, lowCash, "LowTitle", "NOT ENOUGH MONEY", {0.5f, 1}, {0, -45}, {500, 60});
  gpm.DuzivariAdButton = &MakeButton(scene, lowCash, "FreeCashButton", "FREE CASH", {0.3f, 0}, {0, 60}, {200, 70});
  gpm.VezozurAdButton = &MakeButton(scene, lowCash, "FreeGemsButton", "FREE GEMS", {0.7f, 0}, {0, 60}, {200, 70});
  engine::Ref<GameObject> lowRef(&lowCash);
  gpm.DuzivariAdButton->onClick.AddListener([lowRef] {
    if (auto* offers = game::OffersDataManager::Instance()) offers->FreeCash(500);
    if (lowRef) lowRef->SetActive(false);
  });
  gpm.VezozurAdButton->onClick.AddListener([lowRef] {
    if (auto* offers = game::OffersDataManager::Instance()) offers->FreeGems(5);
    if (lowRef) lowRef->SetActive(false);
  });
  gpm.NotEnoughCashPanel = &lowCash;

  GameObject& loading = MakePanel(scene, canvas, "Loading", {0.5f, 0.5f}, {0, 0}, {2400, 2400}, {0, 0, 0, 1});
  MakeLabel(scene, loading, "LoadingText", "LOADING...", {0.5f, 0.5f}, {0, 0}, {400, 80}, 40);
  loader.Loading = &loading;
  BuildRewardPanels(scene, canvas, gpm);
  boothPanel.SetActive(false);
  lowCash.SetActive(false);
  loading.SetActive(false);
  return {&canvas, &playerHud,
          {&boothPanel, &*gpm.ChapterCompletePanel, &*gpm.RewardPanel, &lowCash, &loading}};
}

}  // namespace

void BuildGameplayScene(Scene& scene) {
  GameObject& managers = scene.CreateGameObject("Managers");
  managers.AddComponent<game::GameManager>();
  auto& gpm = *managers.AddComponent<GameProgressManager>();
  managers.AddComponent<game::OffersDataManager>();
  managers.AddComponent<game::AnalyticCallHandler>();
  auto& facade = *managers.AddComponent<game::InstanceManager>();
  auto& missionUi = *managers.AddComponent<game::UIManager>();
  auto& loader = *managers.AddComponent<game::EnvironmentSceneLoadManager>();
  loader.sceneName = {kZooEnvironmentScene};

  gpm.ZooType = game::ZooType::Simple;
  gpm.SceneName = kGameplayScene;
  gpm.TicketBoothPrices = {2000, 5000, 10000, 20000};
  gpm.TicketBoothUpgradeEvents.resize(3);
  gpm.IncomingDuzivariMultiplier = 10;
  gpm.IncomeTime = 2;
  gpm.TicketBoothPref = "ZooTicketBoothLevel";
  gpm.UnlockedLevelsCount = "ZooUnlockedLevels";
  gpm.NewZooPref = "ZooNewZooShown";
  gpm.MapTutPref = "ZooMapTutorialDone";
  gpm.FirstPlayDelay = 1;
  // The first visit starts with pocket money; "FirstPlay" then marks it done.
  auto* firstPlay = managers.AddComponent<game::SetPRefOfObject>();
  firstPlay->Pref = "FirstPlay";
  engine::Ref<GameProgressManager> gpmRef(&gpm);
  engine::Ref<game::SetPRefOfObject> firstPlayRef(firstPlay);
  gpm.OnFirstPlay.AddListener([gpmRef, firstPlayRef] {
    if (gpmRef) gpmRef->AddCash(2500);
    if (firstPlayRef) firstPlayRef->SetPref(1);
  });

  BuildTicketBooth(scene, gpm);
  BuildVisitors(scene, gpm);
  Hud hud = BuildHud(scene, gpm, loader);
  BuildKeeper(scene, *managers.GetComponent<game::GameManager>(), {0, 0, -8});
  GameObject& timelineCanvas = MakeCanvas(scene, "TimelineCanvas");
  facade.TimelineCanvas = &timelineCanvas;
  facade.HUDGroup = hud.playerHud->GetComponent<engine::WidgetGroup>();
  missionUi.HUDGroup = facade.HUDGroup;
  missionUi.TimelineCanvas = &timelineCanvas;
  loader.GP_reset = content::zoo::BuildOrdinaryZoo(scene, gpm, *hud.canvas, *hud.playerHud);
  // The zoo's own panels came later; the dialogs still go on top.
  for (GameObject* dialog : hud.dialogs) dialog->transform().SetAsLastSibling();
}

void BuildZooEnvironmentScene(Scene& scene) {
  MakeSolid(scene, "Ground", Shape::Box, {0, -0.5f, 0}, {120, 1, 120}, {0.35f, 0.6f, 0.3f, 1});
  MakeShape(scene, "MainPath", Shape::Box, {0, 0.02f, 0}, {6, 0.04f, 100}, {0.75f, 0.7f, 0.6f, 1});
  MakeShape(scene, "CrossPath", Shape::Box, {0, 0.02f, 10}, {80, 0.04f, 5}, {0.75f, 0.7f, 0.6f, 1});
  const Color fence{0.45f, 0.3f, 0.2f, 1};
  MakeSolid(scene, "FenceNorth", Shape::Box, {0, 1, 55}, {110, 2, 0.4f}, fence);
  MakeSolid(scene, "FenceSouth", Shape::Box, {0, 1, -55}, {110, 2, 0.4f}, fence);
  MakeSolid(scene, "FenceEast", Shape::Box, {55, 1, 0}, {0.4f, 2, 110}, fence);
  MakeSolid(scene, "FenceWest", Shape::Box, {-55, 1, 0}, {0.4f, 2, 110}, fence);
  for (int i = 0; i < 8; ++i) {
    float x = -40.0f + 11.0f * static_cast<float>(i);
    MakeShape(scene, "TreeTrunk" + std::to_string(i), Shape::Cylinder, {x, 1.5f, -45}, {0.6f, 3, 0.6f},
              {0.4f, 0.25f, 0.1f, 1});
    MakeShape(scene, "TreeTop" + std::to_string(i), Shape::Sphere, {x, 4, -45}, {3, 3, 3},
              {0.15f, 0.45f, 0.15f, 1});
  }
}

}  // namespace content
