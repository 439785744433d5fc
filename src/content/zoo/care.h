// The zoo's care phase, built after the enclosures and the story: the
// cleaning tutorial (tutorial 0 of the scene) with its panel, and the random
// quests with their menu, HUD list and markers over the stations
// (quest_menu.cpp). The assembly step hands the quests to the zoo manager.
// The story wires each chapter's care objectives to the stations here.
#pragma once

#include "content/hud_layers.h"
#include "content/zoo/zoo_parts.h"
#include "content/zoo/zoo_spec.h"

namespace game {
class AnimalEnlosureObjects;
class ObjectivesManager;
class RandomTaskAssigner;
class TutorialManger;
}  // namespace game

namespace content::zoo {

struct CareParts {
  engine::Ref<game::RandomTaskAssigner> quests;
  engine::Ref<game::TutorialManger> tutorials;
};

CareParts BuildCare(engine::Scene& scene, const ZooSpec& zoo, HudLayers& layers, const EnclosureParts& enclosures,
                    const engine::Ref<game::GameProgressManager>& manager);

// The chapter's care objectives (3 and on, in `care` order) complete when
// the enclosure's feeding station feeds or its cleaning leaves no garbage.
void WireCareObjectives(game::AnimalEnlosureObjects& enclosure, game::ObjectivesManager& objectives,
                        const std::vector<CareObjectiveSpec>& care);

// The quest menu alone (quest_menu.cpp).
engine::Ref<game::RandomTaskAssigner> BuildQuestMenu(engine::Scene& scene, const ZooSpec& zoo, HudLayers& layers,
                                                      const EnclosureParts& enclosures);

}  // namespace content::zoo
