/*
 * Turns the zoo's story spec into chapter objects and the HUD widgets that show their objectives.
 * BuildStory makes the shared strip, panel and popup, then the resetter, then one inactive object
 * per chapter with its objectives, page of lines and chain of checkpoints. At run time game events
 * complete checkpoints, each completion loads the next, and the last pays the reward and moves the
 * zoo on. A chapter's start event shows its page and aims DIRECTIONS at its first open objective.
 * The enclosures must be built beforehand, because each chapter attaches its listeners to one of
 * them.
 */
#include "content/zoo/story.h"

#include <memory>
#include <string>

#include "content/ui_kit.h"
#include "content/zoo/care.h"
#include "content/zoo/stations/station_context.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/zoo/chapter.h"
#include "game/zoo/checkpoint_manager.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/game_progress_resetter.h"
#include "game/zoo/objectives_manager.h"
#include "game/zoo/on_screen_objectives_and_quest.h"

namespace content::zoo {

using engine::GameObject;
using engine::Ref;
using engine::Scene;

namespace {

constexpr float kPopupSeconds = 2;

// Built once and handed to every chapter's ObjectivesManager; only the pages of lines are made per
// chapter.
struct ObjectiveWidgets {
  Ref<GameObject> panel;
  Ref<GameObject> popup;
  Ref<engine::Button> directions;
  Ref<game::OnScreenObjectivesAndQuest> onScreen;
};

// The strip under the balances shows the current objective; tapping it opens
// the panel with the chapter's list.
ObjectiveWidgets BuildObjectiveWidgets(Scene& scene, HudLayers& layers) {
  ObjectiveWidgets shared;
  GameObject& strip = layers.Panel(HudLayer::Hud, "OnScreenObjective", {0, 1}, {220, -150}, {400, 70});
  auto* onScreen = strip.AddComponent<game::OnScreenObjectivesAndQuest>();
  onScreen->ObjectiveText = &MakeLabel(scene, strip, "ObjectiveText", "", {0.5f, 0.5f}, {20, 0}, {340, 60}, 22);
  onScreen->ObjectiveCheckbox = &MakePanel(scene, strip, "ObjectiveCheckbox", {0, 0.5f}, {30, 0}, {40, 40},
                                           {0.2f, 0.8f, 0.3f, 1});
  onScreen->ObjectivePanel = &strip;
  shared.onScreen = onScreen;

  // The list sits with the HUD under every panel, at the upper right: clear of
  // the keeper, the first enclosure on the left and the crate's TAP! button
  // in both orientations.
  GameObject& panel = layers.Panel(HudLayer::Hud, "ObjectivesPanel", {1, 1}, {-250, -430}, {460, 360});
  MakeLabel(scene, panel, "ObjectivesTitle", "OBJECTIVES", {0.5f, 1}, {0, -35}, {440, 50}, 30);
  // DIRECTIONS and CLOSE mirror each other: 0.165 and 0.835 of the 460 wide panel put their
  // anchors about 76 from the left and right edges.
  shared.directions = &MakeButton(scene, panel, "DirectionsButton", "DIRECTIONS", {0.165f, 0}, {0, 45}, {140, 60});
  MakeButton(scene, panel, "CloseObjectives", "CLOSE", {0.835f, 0}, {0, 45}, {140, 60})
      .onClick.AddListener(engine::HideObject(&panel));
  strip.AddComponent<engine::Button>()->onClick.AddListener(engine::ShowObject(&panel));
  panel.SetActive(false);
  shared.panel = &panel;

  // Under the map's path notice and above the chapter-complete panel in
  // landscape; under the objectives list in portrait (anchored part way up).
  GameObject& popup = layers.Panel(HudLayer::Panels, "ObjectiveCompletePopup", {0.5f, 0.536f}, {0, 211}, {520, 80},
                                   {0.2f, 0.6f, 0.25f, 0.95f});
  MakeLabel(scene, popup, "PopupText", "OBJECTIVE COMPLETE", {0.5f, 0.5f}, {0, 0}, {500, 72}, 32);
  MakePopInNotice(popup, "PanelIn", kPopupSeconds);
  popup.SetActive(false);
  shared.popup = &popup;
  return shared;
}

// One page of HUD lines per chapter, shown while that chapter is current, so
// a later chapter's enclosure bought early never writes over this one.
GameObject& BuildObjectivePage(Scene& scene, const ObjectiveWidgets& shared, game::ObjectivesManager& objectives,
                               int chapter) {
  GameObject& page = scene.CreateGameObject("Chapter" + std::to_string(chapter + 1) + "Objectives",
                                            &shared.panel->transform());
  // Counts the care texts too, so the page must be built after BuildChapter has appended them. The
  // line, checkbox and check lists all take their length from this and are matched by index.
  const int lines = static_cast<int>(objectives.Objectives.size());
  // Chapters with care objectives set their lines closer to fit the panel.
  const bool close = lines > 3;
  const float step = close ? 44.0f : 70.0f, height = close ? 40.0f : 56.0f, box = close ? 34.0f : 44.0f;
  for (int i = 0; i < lines; ++i) {
    // Three lines sit at y 80, 10 and -60; five sit at 95, 51, 7, -37 and -81. The fourth line is
    // what switches to the closer setting.
    float y = (close ? 95.0f : 80.0f) - step * static_cast<float>(i);
    GameObject& line = MakePanel(scene, page, "ObjectiveLine" + std::to_string(i), {0.5f, 0.5f}, {30, y},
                                 {350, height}, {0, 0, 0, 0});
    MakeLabel(scene, line, "Text", "", {0.5f, 0.5f}, {0, 0}, {350, height}, close ? 21.0f : 24.0f);
    objectives.Objectives_Text.emplace_back(&line);
    GameObject& boxObject = MakePanel(scene, page, "ObjectiveBox" + std::to_string(i), {0.5f, 0.5f}, {-180, y},
                                      {box, box}, {1, 1, 1, 1});
    // The tick starts hidden inside its box; taking 12 off the size leaves a rim of 6 on each
    // side.
    MakePanel(scene, boxObject, "Check", {0.5f, 0.5f}, {0, 0}, {box - 12, box - 12}, {0.2f, 0.8f, 0.3f, 1})
        .SetActive(false);
    objectives.Checkboxes.emplace_back(&boxObject);
  }
  objectives.ObjectiveChecks.assign(lines, false);
  // Only the first chapter's page starts visible; from then on the chapters' start listeners
  // choose the page.
  page.SetActive(chapter == 0);
  return page;
}

// The events behind this can fire more than once. The state check keeps a finished checkpoint from
// completing again, which would load its successor or pay the chapter's reward a second time.
void CompleteOnce(const Ref<game::CheckpointManager>& checkpoint) {
  if (checkpoint && !checkpoint->GetCheckpointCompleteState()) checkpoint->CheckpointComplete();
}

// Each checkpoint completes on the event the file names; all objectives done
// also marks the earlier ones (an old store may lack them). Each completion
// starts the next checkpoint; the last pays the chapter and moves on.
void WireCheckpoints(const ChapterSpec& spec, game::AnimalEnlosureObjects& enclosure,
                     game::ObjectivesManager& objectives, const std::vector<Ref<game::CheckpointManager>>& cps,
                     const Ref<game::GameProgressManager>& zoo, int chapter) {
  // Relies on cps being parallel to spec.checkpoints: the same k picks the rule from one and the
  // object from the other.
  for (std::size_t k = 0; k < cps.size(); ++k) {
    switch (spec.checkpoints[k].completeOn) {
      case StoryEvent::EnclosureBought:
        enclosure.ON_EnclosureUnLock.AddListener([cp = cps[k]] { CompleteOnce(cp); });
        break;
      case StoryEvent::FirstAdoption:
        enclosure.AnimalsDataManager->OnFirstAdoption.AddListener([cp = cps[k]] { CompleteOnce(cp); });
        break;
      case StoryEvent::AllObjectives:
        objectives.On_All_Objectives_Complete.AddListener([cps, k] {
          // Earlier checkpoints only get their state set. Completing them properly would set off
          // their own completion listeners and load checkpoints the player is already past.
          for (std::size_t earlier = 0; earlier < k; ++earlier)
            if (cps[earlier] && !cps[earlier]->GetCheckpointCompleteState())
              cps[earlier]->SetCheckpointCompleteState(true);
          CompleteOnce(cps[k]);
        });
        break;
    }
  }
  // Written as k + 1 < size because the size is unsigned: size - 1 would wrap round to a huge
  // number for an empty list.
  for (std::size_t k = 0; k + 1 < cps.size(); ++k)
    cps[k]->OnCheckpointComplete.AddListener(cps[k + 1], &game::CheckpointManager::LoadCheckpoint);
  // Needs at least one checkpoint in the chapter, since back() has no meaning on an empty vector.
  cps.back()->OnCheckpointComplete.AddListener([zoo, reward = spec.reward, chapter] {
    if (!zoo) return;
    // The next chapter's list fills in behind; the reward panel stands alone.
    engine::SetActive(zoo->ObjectiveCompletePanel, false);
    zoo->ActivateChapterCompletePanel(reward);
    // The chapter index starts at zero, so finishing the first chapter reports 1. The report comes
    // before LoadChapter so that the finished chapter is counted by then.
    zoo->LevelCompleted(chapter + 1);
    zoo->LoadChapter();
  });
}

struct StoryContext {
  Scene& scene;
  const ZooSpec& zoo;
  const ObjectiveWidgets& widgets;
  const EnclosureParts& enclosures;
  Ref<game::GameProgressManager> manager;
  // Shared rather than copied because the list still grows while listeners are being wired. The
  // first chapter's start listener has to hide pages made after it; a copy would hold only the
  // first page.
  std::shared_ptr<std::vector<Ref<GameObject>>> pages;
};

void BuildChapter(const StoryContext& story, int chapter, StoryParts& built) {
  const ChapterSpec& spec = story.zoo.story.chapters[chapter];
  GameObject& object = story.scene.CreateGameObject("Chapter " + std::to_string(chapter + 1));
  auto& chapterComponent = *object.AddComponent<game::Chapter>();
  game::AnimalEnlosureObjects& enclosure = *story.enclosures.enclosures[spec.enclosure];
  chapterComponent.AnimalEnclosure = &enclosure;
  auto& objectives = *object.AddComponent<game::ObjectivesManager>();
  objectives.ZooType = story.zoo.type;
  objectives.ObjectivePref = story.zoo.prefs.objective;
  objectives.ChapterNumber = chapter;
  objectives.enclosureNumber = spec.enclosure;
  objectives.Objectives = spec.objectives;
  // Care texts go behind the spec's own objectives, so the ZooObjective values keep their places
  // as indexes.
  for (const CareObjectiveSpec& care : spec.care) objectives.Objectives.push_back(care.text);
  objectives.OnScreen_Obj_Ques = story.widgets.onScreen;
  objectives.ObjectiveCompletePopupPanel = story.widgets.popup;
  objectives.DirectionsButton = story.widgets.directions;
  story.pages->emplace_back(&BuildObjectivePage(story.scene, story.widgets, objectives, chapter));
  // From here StoryHooks and LeadTo reach this chapter through the enclosure. The field holds one
  // chapter, so an enclosure named by two would keep the one built last.
  enclosure.EnclosureChapterObjective = &objectives;

  std::vector<Ref<game::CheckpointManager>> checkpoints;
  for (const CheckpointSpec& step : spec.checkpoints) {
    GameObject& cp = story.scene.CreateGameObject(step.name, &object.transform());
    auto* manager = cp.AddComponent<game::CheckpointManager>();
    auto data = std::make_shared<game::CheckpointScriptableData>();
    data->Name = story.zoo.story.checkpointName;
    data->ChapterNum = chapter;
    // Read before this checkpoint joins the list, so the numbers run 0, 1, 2 in spec order.
    data->CheckpointNum = static_cast<int>(checkpoints.size());
    manager->CheckpointData = data;
    if (chapter == 0) built.firstChapterGate = data;  // its last checkpoint
    built.resetter->CheckPointsData.push_back(data);
    checkpoints.emplace_back(manager);
    chapterComponent.ChapterCheckpoints.emplace_back(manager);
  }
  WireCheckpoints(spec, enclosure, objectives, checkpoints, story.manager, chapter);
  WireCareObjectives(enclosure, objectives, spec.care);
  Ref<game::AnimalEnlosureObjects> enclosureRef(&enclosure);
  chapterComponent.OnChapterStart.AddListener([pages = story.pages, chapter, enclosureRef] {
    for (std::size_t i = 0; i < pages->size(); ++i)
      if ((*pages)[i]) (*pages)[i]->SetActive(static_cast<int>(i) == chapter);
    if (!enclosureRef || !enclosureRef->EnclosureChapterObjective) return;
    // Looks for the first of the three objectives still open. With the enclosure bought in
    // advance, objective 0 is done and DIRECTIONS leads to the adoption station; with all three
    // done the target is left as it is.
    for (int i = 0; i <= static_cast<int>(ZooObjective::UnlockFeeding); ++i)
      if (!enclosureRef->EnclosureChapterObjective->IsObjectiveComplete(i)) {
        // Passing false sets the target only; the path line does not move until the player asks
        // for directions.
        LeadTo(*enclosureRef, static_cast<ZooObjective>(i), false);
        break;
      }
  });
  object.SetActive(false);  // the zoo activates the current chapter
  built.chapters.emplace_back(&chapterComponent);
}

}  // namespace

StoryParts BuildStory(Scene& scene, const ZooSpec& zoo, HudLayers& layers, const EnclosureParts& enclosures,
                      const Ref<game::GameProgressManager>& manager) {
  StoryParts built;
  ObjectiveWidgets widgets = BuildObjectiveWidgets(scene, layers);
  built.objectivesPanel = widgets.panel;
  GameObject& resetObject = scene.CreateGameObject("GameProgressResetter");
  // Has to exist before the chapters, because BuildChapter adds the data of each checkpoint to it.
  built.resetter = resetObject.AddComponent<game::GameProgressResetter>();
  built.resetter->AnimalEnclosures = enclosures.data;
  built.resetter->AnimalData = enclosures.animals;
  StoryContext story{scene, zoo, widgets, enclosures, manager, std::make_shared<std::vector<Ref<GameObject>>>()};
  // Built in spec order, so an index into built.chapters is also the chapter number; the story
  // script looks chapters up that way.
  for (std::size_t i = 0; i < zoo.story.chapters.size(); ++i) BuildChapter(story, static_cast<int>(i), built);
  return built;
}

}  // namespace content::zoo
