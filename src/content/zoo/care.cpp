#include "content/zoo/care.h"

#include "content/ui_kit.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/care/random_task_assigner.h"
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

}  // namespace

CareParts BuildCare(engine::Scene& scene, const ZooSpec& zoo, HudLayers& layers, const EnclosureParts& enclosures,
                    const Ref<game::GameProgressManager>& manager) {
  CareParts parts;
  parts.tutorials = BuildCleaningTutorial(scene, layers, manager);
  parts.quests = BuildQuestMenu(scene, zoo, layers, enclosures);
  return parts;
}

}  // namespace content::zoo
