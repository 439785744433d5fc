/*
 * Wires the care work of a zoo: a cleaning tutorial with its panel, and listeners that turn
 * feeding and cleaning into completed chapter objectives. When an event completes an objective,
 * LeadToCare points DIRECTIONS at the next unfinished one. Objective numbers follow from the
 * position in `care`, starting at 3, so the lookup and the wiring must use the same offset. The
 * tutorial and the quest menu are assembled separately by BuildCare.
 */
#include "content/zoo/care.h"

#include "content/ui_kit.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/care/enclosure_cleaning.h"
#include "game/care/random_task_assigner.h"
#include "game/care/station_item_select_manger.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/scripting/event_triggers.h"
#include "game/zoo/chapter.h"
#include "game/zoo/interactive_hud.h"
#include "game/zoo/objectives_manager.h"
#include "game/scripting/tutorial.h"
#include "game/zoo/game_progress_manager.h"

namespace content::zoo {

using engine::GameObject;
using engine::Ref;

namespace {

// The first cleaning explains the shovel; its button begins the cleaning the
// keeper walked into.
Ref<game::TutorialManger> BuildCleaningTutorial(engine::Scene& scene, HudLayers& layers,
                                                const Ref<game::GameProgressManager>& zoo) {
  GameObject& object = scene.CreateGameObject("Tutorials");
  auto* tutorials = object.AddComponent<game::TutorialManger>();
  GameObject& tutorialObject = scene.CreateGameObject("CleaningTutorial", &object.transform());
  auto* tutorial = tutorialObject.AddComponent<game::Tutorial>();
  tutorial->Id = 0;
  tutorial->TutorialName = "Cleaning";
  tutorial->TutorialEnd_PlayerPos = &scene.CreateGameObject("CleaningTutorialReturn", &object.transform()).transform();
  tutorials->Tutorials.emplace_back(tutorial);

  GameObject& panel = layers.Panel(HudLayer::Dialogs, "CleaningTutorialPanel", {0.5f, 0.5f}, {0, 0}, {660, 380});
  MakeLabel(scene, panel, "CleaningTutorialTitle", "CLEANING", {0.5f, 1}, {0, -45}, {600, 60}, 34);
  MakeLabel(scene, panel, "CleaningTutorialText",
            "Walk to each pile and press CLEAN to shovel it up. Step on the orange pad to stop early.",
            {0.5f, 0.55f}, {0, 0}, {600, 160}, 26);
  // The button's listener runs long after this function has returned, so it holds references and
  // tests them when pressed; the panel closes before the cleaning starts.
  Ref<GameObject> panelRef(&panel);
  MakeButton(scene, panel, "CleaningTutorialStart", "START CLEANING", {0.5f, 0}, {0, 55}, {300, 74})
      .onClick.AddListener([panelRef, zoo] {
        if (panelRef) panelRef->SetActive(false);
        if (zoo) zoo->StartCleaning();
      });
  panel.SetActive(false);
  tutorial->On_Tutorial_Start.AddListener(engine::ShowObject(panelRef));
  return tutorials;
}

// DIRECTIONS leads to the station of the first care objective not done yet,
// once the feeding station is open; `now` also turns the path line there.
void LeadToCare(game::AnimalEnlosureObjects& enclosure, game::ObjectivesManager& objectives,
                const std::vector<CareTask>& tasks, bool now) {
  // Until the feeding station is open, the DIRECTIONS target is left as it is for the earlier
  // objectives.
  if (!enclosure.GetFeeedingStationState()) return;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    // Position i is objective 3 + i: for Feed then Clean, feeding is 3 and cleaning is 4. With 3
    // done and 4 open, the loop passes feeding and stops at the cleaning station. With all of them
    // done, the target stays unchanged.
    if (objectives.IsObjectiveComplete(3 + static_cast<int>(i))) continue;
    const Ref<GameObject>& station =
        tasks[i] == CareTask::Feed ? enclosure.FeedingStation : enclosure.EnclosureCleaningStation;
    // A missing station, or one without an InteractiveHUD, gives null. That null still replaces
    // the old target; only the immediate call is skipped.
    game::InteractiveHUD* hud = station ? station->GetComponent<game::InteractiveHUD>() : nullptr;
    objectives.EnclosureInteractiveHUD = hud;
    if (now && hud) hud->ButtonFuncitonality();
    return;
  }
}

}  // namespace

void WireCareObjectives(game::AnimalEnlosureObjects& enclosure, game::ObjectivesManager& objectives,
                        const std::vector<CareObjectiveSpec>& care) {
  if (care.empty()) return;
  // Both lookups accept a missing station; a null result means the matching tasks get no listener.
  auto* feeding =
      enclosure.FeedingStation ? enclosure.FeedingStation->GetComponentInChildren<game::StationItemSelectManger>(true)
                               : nullptr;
  auto* cleaning = enclosure.EnclosureCleaningStation
                       ? enclosure.EnclosureCleaningStation->GetComponentInChildren<game::EnclosureCleaning>(true)
                       : nullptr;
  std::vector<CareTask> tasks;
  for (const CareObjectiveSpec& objective : care) tasks.push_back(objective.task);
  Ref<game::AnimalEnlosureObjects> enclosureRef(&enclosure);
  Ref<game::ObjectivesManager> objectivesRef(&objectives);
  // Each listener copies this helper and with it the task list, so nothing refers to the `care`
  // argument once this function has returned.
  auto lead = [enclosureRef, objectivesRef, tasks](bool now) {
    if (enclosureRef && objectivesRef) LeadToCare(*enclosureRef, *objectivesRef, tasks, now);
  };
  for (std::size_t i = 0; i < care.size(); ++i) {
    const int index = 3 + static_cast<int>(i);
    if (care[i].task == CareTask::Feed && feeding)
      feeding->OnUseItem.AddListener([objectivesRef, index, lead] {
        // Feeding goes on after the objective is done, so later uses stop here instead of
        // completing it or redirecting the player again.
        if (!objectivesRef || objectivesRef->IsObjectiveComplete(index)) return;
        objectivesRef->ObjectiveComplete(index);
        // Comes after ObjectiveComplete so that the search passes over this objective and finds
        // the next one.
        lead(true);
      });
    if (care[i].task == CareTask::Clean && cleaning)
      cleaning->OnGarbageCleaningExit.AddListener([cleaningRef = Ref<game::EnclosureCleaning>(cleaning),
                                                   objectivesRef, index, lead] {
        // Stopping early with piles still lying leaves the objective open; the keeper can come
        // back, and the exit that finds a count of zero completes it.
        if (!cleaningRef || !objectivesRef || cleaningRef->GarbageCount() > 0) return;
        if (objectivesRef->IsObjectiveComplete(index)) return;
        objectivesRef->ObjectiveComplete(index);
        lead(true);
      });
  }
  // The chapter's start, and the feeding station's opening, hand DIRECTIONS to the care.
  if (auto* chapter = objectives.GetComponent<game::Chapter>())
    chapter->OnChapterStart.AddListener([lead] { lead(false); });
  if (enclosure.FeedingStation) {
    // The station being enabled serves as the signal that it has opened. An EventTriggers already
    // on it is reused, and one is added only where there is none.
    auto* shown = enclosure.FeedingStation->GetComponent<game::EventTriggers>();
    if (!shown) shown = enclosure.FeedingStation->AddComponent<game::EventTriggers>();
    shown->EnabledEvent.AddListener([lead] { lead(true); });
  }
}

CareParts BuildCare(engine::Scene& scene, const ZooSpec& zoo, HudLayers& layers, const EnclosureParts& enclosures,
                    const Ref<game::GameProgressManager>& manager) {
  CareParts parts;
  parts.tutorials = BuildCleaningTutorial(scene, layers, manager);
  parts.quests = BuildQuestMenu(scene, zoo, layers, enclosures);
  return parts;
}

}  // namespace content::zoo
