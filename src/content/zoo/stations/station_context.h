// What a station builder gets: the enclosure it stands in, its root, where the
// layout puts it, the widgets every enclosure shares, the zoo manager, the
// wallet, the story hooks and the HUD's layers. Builders are listed by kind in
// station_table.cpp; a new kind of station is one builder there.
#pragma once

#include <optional>

#include "content/hud_layers.h"
#include "content/zoo/zoo_spec.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace game {
class AnimalEnlosureObjects;
class GameProgressManager;
}  // namespace game

namespace content::zoo {

// Built once on the HUD, used by every enclosure.
struct SharedWidgets {
  engine::Ref<engine::GameObject> buyPanel;
  engine::Ref<engine::Text> buyPrice;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::GameObject> unlockPanel;
  engine::Ref<engine::Text> unlockCost;
  engine::Ref<engine::Button> unlockButton;
  engine::Ref<engine::GameObject> adoptionComplete;
  engine::Ref<engine::Text> adoptedText;
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::Button> tapButton;
  engine::Ref<engine::Slider> tapSlider;
};

// The objectives every chapter has, in the order its objectives manager keeps them.
enum class ZooObjective { BuyEnclosure = 0, AdoptAnimal = 1, UnlockFeeding = 2 };

// The child of an enclosure's root that DIRECTIONS leads to for its purchase.
inline constexpr const char* kPurchasePoint = "PurchasePoint";

// Points DIRECTIONS (and, when `now`, the path line) at where `objective` of
// the enclosure's chapter is done; none hands the line back to the map's markers.
void LeadTo(game::AnimalEnlosureObjects& enclosure, std::optional<ZooObjective> objective, bool now = true);

// The story's side of an enclosure: the chapter telling its story is wired
// after the enclosures, so the hooks look it up when they fire.
class StoryHooks {
 public:
  explicit StoryHooks(engine::Ref<game::AnimalEnlosureObjects> enclosure) : enclosure_(std::move(enclosure)) {}
  void Complete(ZooObjective objective) const;

 private:
  engine::Ref<game::AnimalEnlosureObjects> enclosure_;
};

struct StationContext {
  engine::Scene& scene;
  engine::GameObject& root;  // the enclosure's root object
  game::AnimalEnlosureObjects& enclosure;
  const EnclosureSpec& enclosureSpec;
  const StationSpec& station;
  engine::Vector3 at;  // the station's local position, mirrored for the gate's side
  const SharedWidgets& shared;
  engine::Ref<game::GameProgressManager> zoo;
  StoryHooks story;
  HudLayers& layers;  // where a station puts its own controls
};

// Builds `context.station` with the builder its kind is listed with.
void BuildStation(StationContext& context);

}  // namespace content::zoo
