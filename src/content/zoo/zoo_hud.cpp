/*
 * Builds the zoo's HUD widgets and wires the buttons that need nothing but the managers or their
 * own panel. BuildZooHud creates the layers, then lets one helper after another add widgets and
 * record them in a shared HudParts. BuildPlayerHud has to come first, because BuildBoothPanel
 * hangs its opening button on the player HUD. The dialogs are built hidden, and AssembleZoo later
 * passes the recorded widgets to the managers that show and fill them.
 */
#include "content/zoo/zoo_hud.h"

#include "content/ui_kit.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/ui/currency_icons.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget_group.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/offers_data_manager.h"
#include "game/scripting/event_triggers.h"

namespace content::zoo {

using engine::GameObject;
using engine::Ref;
using engine::Scene;

namespace {

void BuildPlayerHud(Scene& scene, HudLayers& layers, HudParts& hud) {
  GameObject& playerHud = scene.CreateGameObject("PlayerHud", &layers.Canvas().transform());
  layers.Put(playerHud, HudLayer::Hud);
  // Stretched over its parent, so the anchors of its children refer to the corners of the whole
  // canvas.
  playerHud.AddComponent<engine::UiRect>()->Stretch();
  // One group for the whole player HUD. The balances, the pace label and the BOOTH button are all
  // below it, so they can be handled together.
  hud.hudGroup = playerHud.AddComponent<engine::WidgetGroup>();
  GameObject& balances = MakePanel(scene, playerHud, "Balances", {0, 1}, {190, -50}, {360, 80});
  // The two labels share a panel 360 wide without touching. Centred at 0.28 (about 101) with width
  // 190, this one ends near 196; the other, centred at 0.76 (about 274) with width 150, begins
  // near 199.
  hud.duzivari = &MakeLabel(scene, balances, "DuzivariText", "0", {0.28f, 0.5f}, {0, 0}, {190, 60});
  hud.duzivari->icon = engine::kCashIcon;
  hud.vezozur = &MakeLabel(scene, balances, "VezozurText", "0", {0.76f, 0.5f}, {0, 0}, {150, 60});
  hud.vezozur->icon = engine::kGemIcon;
  // Says which pace the keeper moves at; Shift (or the Run button) switches it.
  hud.runMode = &MakeLabel(scene, playerHud, "RunModeText", RunModeText(true), {0, 0}, {150, 40}, {280, 40}, 20);
  // The label is there to be read, so pointer hits pass through it.
  hud.runMode->raycastTarget = false;
  hud.playerHud = &playerHud;
}

void BuildBoothPanel(Scene& scene, HudLayers& layers, const Ref<game::GameProgressManager>& zoo, HudParts& hud) {
  GameObject& panel = layers.Panel(HudLayer::Dialogs, "TicketBoothPanel", {0.5f, 0.5f}, {0, 0}, {520, 300});
  MakeLabel(scene, panel, "BoothTitle", "UPGRADE TICKET BOOTH", {0.5f, 1}, {0, -45}, {500, 60});
  hud.boothCost = &MakeLabel(scene, panel, "TicketBoothCost", "0", {0.5f, 0.5f}, {0, 10}, {300, 60});
  hud.boothCost->icon = engine::kCashIcon;
  MakeButton(scene, panel, "BuyBoothUpgrade", "BUY", {0.3f, 0}, {0, 60}, {200, 70})
      .onClick.AddListener(zoo, &game::GameProgressManager::UpgradeTicketingBooth);
  MakeButton(scene, panel, "CloseBoothPanel", "CLOSE", {0.7f, 0}, {0, 60}, {200, 70})
      .onClick.AddListener(engine::HideObject(&panel));
  // Says at once what an upgrade bought and when its income starts.
  GameObject& notice = layers.Panel(HudLayer::Panels, "BoothNotice", {0.5f, 0.8f}, {0, 0}, {760, 110},
                                    {0.2f, 0.45f, 0.7f, 0.95f});
  // Starts empty; the upgrade listeners from AssembleBoothUpgrades write the text just before they
  // show the notice.
  hud.boothNoticeText = &MakeLabel(scene, notice, "BoothNoticeText", "", {0.5f, 0.5f}, {0, 0}, {740, 100}, 24);
  // Enabling the notice starts a delay of 5, after which the event hides it. Code that shows the
  // notice therefore does not have to hide it.
  auto* hide = notice.AddComponent<game::EventTriggersDelay>();
  hide->EnableDelay = 5;
  hide->EnabledEvent.AddListener(engine::HideObject(&notice));
  notice.SetActive(false);
  hud.boothNotice = &notice;
  // Placed on the player HUD and not on the dialog layer, so it belongs to the HUD group. This is
  // the line that needs BuildPlayerHud to have run.
  auto& open = MakeButton(scene, *hud.playerHud, "OpenBoothPanel", "BOOTH", {1, 0}, {-120, 70}, {200, 80});
  // ShowCost is added before the listener that shows the panel, so the cost is asked for before
  // the panel appears.
  open.onClick.AddListener(zoo, &game::GameProgressManager::ShowCost);
  open.onClick.AddListener(engine::ShowObject(&panel));
  panel.SetActive(false);
  hud.boothPanel = &panel;
}

// The chapter-complete panel with its reward and double-reward buttons, and
// the panel that announces a granted reward.
void BuildRewardPanels(Scene& scene, HudLayers& layers, HudParts& hud) {
  GameObject& chapter = layers.Panel(HudLayer::Dialogs, "ChapterCompletePanel", {0.5f, 0.5f}, {0, 0}, {640, 420},
                                     {0.1f, 0.12f, 0.16f, 1});
  hud.chapterText = &MakeLabel(scene, chapter, "ChapterCompleteText", "", {0.5f, 1}, {0, -50}, {600, 60}, 34);
  // The panel serves as a picture frame, and its Image is what gets recorded. It starts without a
  // sprite, and the white colour leaves a picture untinted.
  hud.chapterPicture = MakePanel(scene, chapter, "AnimalImage", {0.5f, 0.5f}, {0, 50}, {120, 120}, {1, 1, 1, 1})
                           .GetComponent<engine::Image>();
  hud.chapterCoins = &MakeLabel(scene, chapter, "ChapterCompleteCoinText", "", {0.3f, 0.5f}, {0, -50}, {200, 50});
  hud.chapterGems = &MakeLabel(scene, chapter, "ChapterCompleteGemText", "", {0.7f, 0.5f}, {0, -50}, {200, 50});
  hud.chapterCoins->icon = engine::kCashIcon;
  hud.chapterGems->icon = engine::kGemIcon;
  // COLLECT and X2 get no listeners here, unlike the other dialog buttons; they are recorded for
  // the progress manager.
  hud.chapterReward = &MakeButton(scene, chapter, "ChapterRewardButton", "COLLECT", {0.3f, 0}, {0, 60}, {220, 70});
  hud.chapterRewardX2 = &MakeButton(scene, chapter, "ChapterRewardX2Button", "X2", {0.7f, 0}, {0, 60}, {220, 70});
  chapter.SetActive(false);
  hud.chapterComplete = &chapter;

  GameObject& reward = layers.Panel(HudLayer::Dialogs, "RewardPanel", {0.5f, 0.5f}, {0, 0}, {420, 260});
  // The gem and cash icons have the same anchor and size, so they cover each other unless one is
  // hidden.
  GameObject& gem = MakePanel(scene, reward, "GemIcon", {0.3f, 0.6f}, {0, 0}, {60, 60}, {1, 1, 1, 1});
  GameObject& coin = MakePanel(scene, reward, "CashIcon", {0.3f, 0.6f}, {0, 0}, {60, 60}, {1, 1, 1, 1});
  gem.GetComponent<engine::Image>()->sprite = engine::kGemSprite;
  coin.GetComponent<engine::Image>()->sprite = engine::kCashSprite;
  // The position in this list is the icon's index for the progress manager: 0 is the gem, 1 is
  // cash. Swapping them would show the wrong icon for a reward.
  hud.rewardIcons = {&gem, &coin};
  hud.rewardAmount = &MakeLabel(scene, reward, "RewardedAmountText", "", {0.6f, 0.6f}, {0, 0}, {200, 60});
  MakeButton(scene, reward, "RewardClose", "OK", {0.5f, 0}, {0, 50}, {160, 60})
      .onClick.AddListener(engine::HideObject(&reward));
  reward.SetActive(false);
  hud.rewardPanel = &reward;
}

// Too little money: free cash or gems for a rewarded ad.
void BuildLowFundsPanel(Scene& scene, HudLayers& layers, const Ref<game::OffersDataManager>& offers, HudParts& hud) {
  // Opaque, so the panel it answers does not show through it.
  GameObject& panel = layers.Panel(HudLayer::Dialogs, "NotEnoughCashPanel", {0.5f, 0.5f}, {0, 0}, {560, 300},
                                   {0.1f, 0.12f, 0.16f, 1});
  hud.lowTitle = &MakeLabel(scene, panel, "LowTitle", "NOT ENOUGH MONEY", {0.5f, 1}, {0, -45}, {500, 60});
  hud.lowAmount = &MakeLabel(scene, panel, "LowAmount", "", {0.5f, 0.5f}, {0, 25}, {520, 50}, 24);
  // One of the two ad buttons shows, on the left; CLOSE on the right.
  hud.cashAd = &MakeButton(scene, panel, "FreeCashButton", "FREE CASH", {0.3f, 0}, {0, 60}, {220, 70});
  // Shares its place with FREE CASH, so whoever opens the panel has to hide one of the two. Both
  // are recorded in HudParts for that.
  hud.gemsAd = &MakeButton(scene, panel, "FreeGemsButton", "FREE GEMS", {0.3f, 0}, {0, 60}, {220, 70});
  MakeButton(scene, panel, "CloseLowFunds", "CLOSE", {0.7f, 0}, {0, 60}, {220, 70})
      .onClick.AddListener(engine::HideObject(&panel));
  // The amounts are fixed when the listeners are added: 500 cash for this button and 5 gems for
  // the other. Both buttons make their request first and then close the panel.
  hud.cashAd->onClick.AddListener(offers, &game::OffersDataManager::FreeCash, 500);
  hud.cashAd->onClick.AddListener(engine::HideObject(&panel));
  hud.gemsAd->onClick.AddListener(offers, &game::OffersDataManager::FreeGems, 5);
  hud.gemsAd->onClick.AddListener(engine::HideObject(&panel));
  panel.SetActive(false);
  hud.lowFunds = &panel;
}

}  // namespace

// Names the current pace and what Shift would change it to. The label's first text and its later
// updates both come from here, so they cannot drift apart. The result is a string literal and
// stays valid for the whole run.
const char* RunModeText(bool running) { return running ? "RUNNING - SHIFT: WALK" : "WALKING - SHIFT: RUN"; }

HudParts BuildZooHud(Scene& scene, const ZooManagers& managers) {
  HudParts hud;
  // Held by a shared pointer, so the layers outlive this function and copies of HudParts refer to
  // the same ones. The later phases add their own widgets through it.
  hud.layers = std::make_shared<HudLayers>(scene, "HUD");
  HudLayers& layers = *hud.layers;
  BuildPlayerHud(scene, layers, hud);
  BuildBoothPanel(scene, layers, managers.progress, hud);
  BuildRewardPanels(scene, layers, hud);
  BuildLowFundsPanel(scene, layers, managers.offers, hud);
  // An opaque black panel, 2400 on each side and centred, so that it hides the scene behind it.
  // AssembleZoo gives it to the environment loader.
  GameObject& loading = layers.Panel(HudLayer::Dialogs, "Loading", {0.5f, 0.5f}, {0, 0}, {2400, 2400}, {0, 0, 0, 1});
  MakeLabel(scene, loading, "LoadingText", "LOADING...", {0.5f, 0.5f}, {0, 0}, {400, 80}, 40);
  loading.SetActive(false);
  hud.loading = &loading;
  return hud;
}

}  // namespace content::zoo
