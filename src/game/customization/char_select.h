// CharSelect: the character selection screen. It shows one character model at
// a time (each with its AcessoryManager), sells locked characters, builds one
// button per item of the opened wardrobe group (wear, take off with a second
// tap, buy), sells hoverboards, grants coins for a rewarded ad, and continues
// to "ModeSelect". Item button template children: 0 highlight, 1/0/0 icon
// background, 2 the item button (children: 0 name, 1 lock, 2 worn mark).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/math/vector.h"
#include "game/customization/acessory_manager.h"
#include "game/customization/hoverboard_data.h"

namespace engine {
class Animator;
class AsyncOperation;
class Button;
class Camera;
class Text;
struct AnimatorController;
}  // namespace engine

namespace game {

// Works as one panel flow in which a wardrobe group or a hoverboard is shown, and a tap either
// selects something owned or offers something locked. Both halves share LockImage, BuyButton and
// BuyPriceBox, so each selection has to rebind or hide them before the next press can reach them.
class CharSelect : public engine::Component {
 public:
  using ItemGroup = AcessoryManager::Group;

  std::shared_ptr<engine::AsyncOperation> asynLoading;
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::GameObject> TutorialPlay;
  engine::Ref<engine::GameObject> HoverboardTutorial;
  std::vector<engine::Ref<engine::GameObject>> SelectionCharaceters;
  // The position in this list is also the number used in the stored owned and active keys, so
  // reordering the boards hands ownership to different ones.
  std::vector<HoverboardData> Hoverboards;
  engine::Ref<engine::GameObject> BaseSelectPanel;
  engine::Ref<engine::GameObject> AccessoryTypePanel;
  engine::Ref<engine::GameObject> AccessorySelectPanel;
  engine::Ref<engine::GameObject> HoverboardSelectPanel;
  engine::Prefab AccessoryButton;
  engine::Ref<engine::GameObject> LockImage;
  engine::Ref<engine::GameObject> BuyPriceBox;
  engine::Ref<engine::GameObject> NotenoughCashPanel;
  engine::Ref<engine::GameObject> CashReceviedPanel;
  engine::Ref<engine::GameObject> ItemsContainer;
  engine::Ref<engine::Component> FOW;  // the hoverboard's bobbing
  std::shared_ptr<const engine::AnimatorController> HoveringController;
  engine::Ref<engine::Animator> HoverboardsAnimator;
  // Serves boards as well as items. Every offer removes the previous listeners first, so a press
  // buys only what was previewed last.
  engine::Ref<engine::Button> BuyButton;
  engine::Ref<engine::Button> NextButton;
  engine::Ref<engine::Button> HairstyleButton;
  engine::Ref<engine::Button> OutfitTopButton;
  engine::Ref<engine::Button> OutfitBottomButton;
  engine::Ref<engine::Button> ShoesButton;
  engine::Ref<engine::Button> AccessoriesButton;
  // Background colours picked at random for items that do not set UseThisColor; with an empty list
  // the item's own colour is used.
  std::vector<engine::Color> IconBGcolors;
  engine::Ref<engine::Text> BuyPrice;
  engine::Ref<engine::Text> AcessoryTypeHeadingText;
  engine::Ref<engine::Text> Coins;
  int CurrentSelectedCharacterID = 0;
  int CurrentStepNum = 0;
  int AccessoryButtonsFunctionIndex = 0;
  // Taken from the selected character when a group is opened; the hoverboard view moves and
  // animates the same object.
  engine::Ref<AcessoryManager> CurrentAccessoryManager;
  // Runs parallel to the opened group: slot i belongs to item i, and an item that got no button
  // leaves its slot empty. Item and button can therefore share one index.
  std::vector<engine::Ref<engine::GameObject>> TempAcessoryItemsButtons;
  engine::Ref<engine::Camera> CustomizationCam;
  engine::Ref<engine::Transform> FullBodyView;
  float BodyCamZoomFactor = 1;

  void Start() override;

  void Initialize();
  void CheckCharacterUnLockState();
  void ActivateEquippedCharacter();
  void SelectChar(int index);
  void BuyCharacter();
  void SelectGender(int index);
  void ActivateCharacter(int index);
  void AssignNextStepButtonEvent();
  void BackStep();
  void GoToAcessoriesType();
  void GoToBaseSelection();
  void GoToHoverboardSelection();
  void SelectHoverboard(int index);
  void BuyHoverborad(int index);
  void HoverboardTutorialComplete();
  void LoadItemshair();
  void LoadItemsOutfitTop();
  void LoadItemsOutfitBottom();
  void LoadItemsShoes();
  void LoadItemsAccessories();
  // The flag tells whether the whole group allows one worn item (true) or only one per ItemType
  // (false).
  void GenerateItemButtons(const ItemGroup& ItemsArray, bool Singleqeuipabl);
  void SelectItem(int index, const ItemGroup& ItemsArray, bool SingleEquipable);
  void BuyItem(int ButtonIndex, const ItemGroup& Items, bool SingleEquipable);
  void ClearItems();
  void LoadNextScene(const std::string& SceneName);
  void LoadSceneSimple(const std::string& SceneName);
  void GetCoinsFromAds(int amount);
  void GetCoinsSimple(int amount);
  void BackButton();
  void RateUs();
  void GoogleAnalytic(const std::string& Msg);
  void UpdateCoins();

 private:
  AcessoryManager* ManagerOf(int characterId) const;
  // Takes the group as a pointer to member, so the five LoadItems methods share one path whichever
  // manager turns out to be current.
  void LoadGroup(ItemGroup AcessoryManager::*group, bool single, const char* heading);
  // The tapped item competes with itself and is taken off too, so a caller that wants it worn must
  // equip it afterwards.
  void TakeOffCompeting(const ItemGroup& items, bool single, const AcessoryItem& tapped);
  // Sets the worn mark, the equipped state and the model's visibility together, which keeps the
  // three in step.
  void Wear(int index, const ItemGroup& items, bool on);
  void ShowPriceOf(int price);
  void HidePurchase();
  void ShowFullBody();
  void ReturnToPanel(const engine::Ref<engine::GameObject>& panel);
  void PlaceCamera(const engine::Transform& place, float size);
};

}  // namespace game
