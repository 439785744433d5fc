/*
 * Builds the purchase point in the world together with its three pop-ups, and connects them
 * through a BuyCharacter and a SaveManager that sit on the point itself. Entering the buy volume
 * shows the offer and calls the legacy store's Init, and the buy button then calls Buy. The shop
 * holds pointers to the lock, both colliders, the pop-ups for the offer and for too little cash,
 * and the event that leads to the welcome. All three pop-ups start hidden.
 */
#include "content/frontend/reraz_point.h"

#include "content/hud_layers.h"
#include "content/shapes.h"
#include "content/trigger_volume.h"
#include "content/ui_kit.h"
#include "engine/core/object_actions.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/text.h"
#include "game/core/legacy_save.h"
#include "game/customization/buy_character.h"
#include "game/scripting/trigger_events.h"

namespace content::frontend {

using engine::GameObject;

void BuildRerazPoint(engine::Scene& scene, HudLayers& layers, engine::Vector3 position) {
  GameObject& point = scene.CreateGameObject("RerazPoint");
  // The shapes and trigger volumes below are attached to this object with local offsets, so this
  // one position moves the whole point.
  point.transform().SetPosition(position);
  MakeShape(scene, "RerazPad", Shape::Cylinder, {0, 0.03f, 0}, {2.4f, 0.03f, 2.4f}, {0.55f, 0.35f, 0.85f, 1},
            &point.transform());
  MakeShape(scene, "RerazStatue", Shape::Capsule, {0, 1, 1.6f}, {0.6f, 1, 0.6f}, {0.6f, 0.45f, 0.9f, 1},
            &point.transform());
  GameObject& lock = MakeShape(scene, "RerazLock", Shape::Box, {0, 2.4f, 1.6f}, {0.5f, 0.5f, 0.2f},
                               {0.95f, 0.8f, 0.2f, 1}, &point.transform());
  auto* legacy = point.AddComponent<game::SaveManager>();
  auto* shop = point.AddComponent<game::BuyCharacter>();
  // The labels below print the same constant, so the price shown and the price set on the shop
  // cannot drift apart.
  shop->Price = kRerazPrice;
  shop->CharacterLock = &lock;

  // The offer: the price, the balance it comes from, and the buy button.
  GameObject& offer = layers.Panel(HudLayer::Panels, "RerazBuyPanel", {0.5f, 0.5f}, {0, 0}, {640, 360});
  MakeLabel(scene, offer, "RerazTitle", "MEET RERAZ", {0.5f, 1}, {0, -50}, {600, 60}, 36);
  MakeLabel(scene, offer, "RerazPrice", "Price: $ " + std::to_string(kRerazPrice) + " of your old savings",
            {0.5f, 0.5f}, {0, 40}, {600, 50}, 26);
  engine::Text& savings = MakeLabel(scene, offer, "RerazSavings", "", {0.5f, 0.5f}, {0, -10}, {600, 50}, 26);
  // The label is blank until this callback first runs. It holds the label through an engine::Ref
  // instead of a raw pointer and puts a prefix before the text it is given: "250" becomes "Old
  // savings: 250".
  legacy->Cashtxt.push_back([label = engine::Ref<engine::Text>(&savings)](const std::string& text) {
    engine::SetText(label, "Old savings: " + text);
  });
  engine::Button& buy = MakeButton(scene, offer, "RerazBuyButton", "BUY", {0.3f, 0}, {0, 60}, {200, 70});
  buy.onClick.AddListener(shop, &game::BuyCharacter::Buy);
  MakeButton(scene, offer, "RerazClose", "LATER", {0.7f, 0}, {0, 60}, {200, 70})
      .onClick.AddListener(engine::HideObject(&offer));
  offer.SetActive(false);
  shop->BuyPanel = &offer;

  GameObject& tooPoor = layers.Panel(HudLayer::Dialogs, "RerazNotEnoughCash", {0.5f, 0.5f}, {0, 0}, {640, 300});
  MakeLabel(scene, tooPoor, "RerazPoorTitle", "NOT ENOUGH SAVINGS", {0.5f, 1}, {0, -50}, {600, 60}, 34);
  MakeLabel(scene, tooPoor, "RerazPoorText", "Reraz costs $ " + std::to_string(kRerazPrice) + " of old savings.",
            {0.5f, 0.5f}, {0, 0}, {600, 50}, 26);
  MakeButton(scene, tooPoor, "RerazPoorClose", "OK", {0.5f, 0}, {0, 60}, {200, 70})
      .onClick.AddListener(engine::HideObject(&tooPoor));
  tooPoor.SetActive(false);
  shop->NotEnoughCash = &tooPoor;

  GameObject& joined = layers.Panel(HudLayer::Dialogs, "RerazJoined", {0.5f, 0.5f}, {0, 0}, {640, 260});
  MakeLabel(scene, joined, "RerazJoinedText", "Reraz joined your zoo!", {0.5f, 0.5f}, {0, 30}, {600, 60}, 32);
  MakeButton(scene, joined, "RerazJoinedClose", "OK", {0.5f, 0}, {0, 60}, {200, 70})
      .onClick.AddListener(engine::HideObject(&joined));
  joined.SetActive(false);
  // After the purchase the point's click event shows the welcome.
  auto* events = point.AddComponent<engine::Button>();
  // This Button serves as a list of actions for the shop to run, not as something drawn on the
  // HUD. Besides showing the welcome it closes the offer, which would otherwise stay open next to
  // it.
  events->onClick.AddListener(engine::ShowObject(&joined));
  events->onClick.AddListener(engine::HideObject(&offer));
  shop->Events = events;

  // A centre at height 1 and a height of 2 make the volume reach from the ground to 2, and it
  // extends 1.2 to each side. The statue at z 1.6 stands outside it.
  game::TriggerEvents& offerTrigger = MakeTriggerVolume(scene, "RerazBuyTrigger", point, {0, 1, 0}, {2.4f, 2, 2.4f});
  offerTrigger.EnterEvent.AddListener(engine::ShowObject(&offer));
  offerTrigger.EnterEvent.AddListener(legacy, &game::SaveManager::Init);
  shop->BuyTrigger = offerTrigger.GetComponent<engine::BoxCollider>();
  // Same place and size as the buy volume; the two differ in what entering does. This one shows
  // the welcome and leaves the offer and the legacy store alone.
  game::TriggerEvents& greet = MakeTriggerVolume(scene, "RerazSelectTrigger", point, {0, 1, 0}, {2.4f, 2, 2.4f});
  greet.EnterEvent.AddListener(engine::ShowObject(&joined));
  shop->SelectTrigger = greet.GetComponent<engine::BoxCollider>();
}

}  // namespace content::frontend
