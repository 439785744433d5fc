// The ordinary zoo's enclosures, built into the "Gameplay" scene: each with
// its lock and purchase point, adoption station, delivery crate and tap game,
// male and female animal models, feeding and control stations with their
// locks, cleaning station and visitors. The shared purchase, adoption and tap
// widgets are built once on the HUD canvas.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace game {
class AnimalEnlosureObjects;
class GameProgressManager;
class TriggerEvents;
struct AnimalData;
struct AnimalEnclosure;
}  // namespace game

namespace content::zoo {

struct AnimalSpec {
  std::string name;
  std::string gender;
  int price;
  std::string fact;
};

struct EnclosureSpec {
  std::string animalName;
  std::string title;  // as the map and the HUD name it
  int price;
  int feedingStationPrice;
  int controlStationPrice;
  engine::Color coat;
  engine::Vector3 position;
  std::vector<AnimalSpec> animals;
};

// The four enclosures of the ordinary zoo, one per chapter, in chapter order.
const std::vector<EnclosureSpec>& OrdinaryZooEnclosures();

struct BuiltEnclosures {
  std::vector<engine::Ref<game::AnimalEnlosureObjects>> enclosures;
  // The trigger over each enclosure (where the progress bar pops up).
  std::vector<engine::Ref<game::TriggerEvents>> arrivals;
  // In front of each gate: teleport and path targets.
  std::vector<engine::Ref<engine::GameObject>> gates;
  std::vector<std::shared_ptr<const game::AnimalEnclosure>> data;
  std::vector<std::shared_ptr<const game::AnimalData>> animals;
};

// Builds every enclosure of `specs` and adds it to gpm.AnimalEnlosureObjects;
// panels go on `canvas`; `playerHud` is hidden during the tap game. Sets the
// zoo's BuyEnclosurePanel, AdoptionCompletePanel and, when the scene has none
// yet, its UnlockItemPanel.
BuiltEnclosures BuildEnclosures(engine::Scene& scene, game::GameProgressManager& gpm,
                                engine::GameObject& canvas, engine::GameObject& playerHud,
                                const std::vector<EnclosureSpec>& specs);

}  // namespace content::zoo
