/*
 * Builds the chapters of a zoo, one for each enclosure with a specification, around one shared set
 * of objective widgets. A chapter is an object with a story component, an objectives manager and
 * three child checkpoints. Enclosure events complete the first two checkpoints and the finished
 * objectives complete the last. Each completion loads the following checkpoint, and the last one
 * ends the chapter. The enclosures must be built first, because listeners are added to them
 * directly.
 */
#include "content/zoo/chapters.h"

#include <memory>
#include <string>

#include "content/ui_kit.h"
#include "engine/core/world.h"
#include "engine/tween/tween_animation.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/scripting/event_triggers.h"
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

// The number of lines, boxes and flags made for each page. The care objectives in care.cpp are
// numbered from 3, straight after these, so the two must change together.
constexpr int kObjectives = 3;
constexpr int kChapterRewards[] = {1000, 2000, 3000, 5000};
constexpr float kPopupSeconds = 2;

// Made once and handed to every chapter's objectives manager; only the pages of lines inside the
// panel are separate.
struct SharedObjectiveWidgets {
  Ref<GameObject> panel;
  Ref<GameObject> popup;
  Ref<engine::Button> directions;
  Ref<game::OnScreenObjectivesAndQuest> onScreen;
};

SharedObjectiveWidgets BuildObjectiveWidgets(Scene& scene, game::GameProgressManager& gpm, GameObject& canvas) {
  SharedObjectiveWidgets shared;
  GameObject& strip = MakePanel(scene, canvas, "OnScreenObjective", {0, 1}, {260, -150}, {480, 70});
  auto* onScreen = strip.AddComponent<game::OnScreenObjectivesAndQuest>();
  onScreen->ObjectiveText = &MakeLabel(scene, strip, "ObjectiveText", "", {0.5f, 0.5f}, {20, 0}, {420, 60}, 22);
  onScreen->ObjectiveCheckbox = &MakePanel(scene, strip, "ObjectiveCheckbox", {0, 0.5f}, {30, 0}, {40, 40},
                                           {0.2f, 0.8f, 0.3f, 1});
  onScreen->ObjectivePanel = &strip;
  shared.onScreen = onScreen;

  GameObject& panel = MakePanel(scene, canvas, "ObjectivesPanel", {0, 0}, {30, 60}, {560, 420});
  MakeLabel(scene, panel, "ObjectivesTitle", "OBJECTIVES", {0.5f, 1}, {0, -35}, {500, 50}, 30);
  shared.directions = &MakeButton(scene, panel, "DirectionsButton", "DIRECTIONS", {0.04f, 0}, {0, 45}, {165, 60});
  Ref<GameObject> panelRef(&panel);
  MakeButton(scene, panel, "CloseObjectives", "CLOSE", {0.96f, 0}, {0, 45}, {165, 60})
      .onClick.AddListener([panelRef] {
        if (panelRef) panelRef->SetActive(false);
      });
  // The whole strip doubles as a button that opens the panel, and CLOSE hides it again.
  auto& open = *strip.AddComponent<engine::Button>();
  open.onClick.AddListener([panelRef] {
    if (panelRef) panelRef->SetActive(true);
  });
  panel.SetActive(false);
  gpm.ObjectiveCompletePanel = &panel;
  shared.panel = &panel;

  GameObject& popup = MakePanel(scene, canvas, "ObjectiveCompletePopup", {0.5f, 0.8f}, {0, 0}, {520, 90},
                                {0.2f, 0.6f, 0.25f, 0.95f});
  MakeLabel(scene, popup, "PopupText", "OBJECTIVE COMPLETE", {0.5f, 0.5f}, {0, 0}, {500, 80}, 32);
  auto* entry = popup.AddComponent<engine::TweenAnimation>();
  entry->id = "PanelIn";
  entry->animationType = engine::TweenAnimationType::Scale;
  entry->endValueV3 = {0.6f, 0.6f, 1};
  entry->isFrom = true;
  entry->duration = 0.3f;
  entry->ignoreTimeScale = true;
  // The popup hides itself after the delay, so whoever shows it only has to activate it.
  auto* hide = popup.AddComponent<game::EventTriggersDelay>();
  hide->EnableDelay = kPopupSeconds;
  Ref<GameObject> popupRef(&popup);
  hide->EnabledEvent.AddListener([popupRef] {
    if (popupRef) popupRef->SetActive(false);
  });
  popup.SetActive(false);
  shared.popup = &popup;
  return shared;
}

// One page of HUD lines per chapter, shown while that chapter is current, so
// a later chapter's enclosure bought early never writes over this one.
GameObject& BuildObjectivePage(Scene& scene, const SharedObjectiveWidgets& shared, game::ObjectivesManager& objectives,
                               int chapter) {
  GameObject& page = scene.CreateGameObject("Chapter" + std::to_string(chapter + 1) + "Objectives",
                                            &shared.panel->transform());
  for (int i = 0; i < kObjectives; ++i) {
    float y = 80.0f - 70.0f * static_cast<float>(i);
    GameObject& line = MakePanel(scene, page, "ObjectiveLine" + std::to_string(i), {0.5f, 0.5f}, {30, y}, {420, 56},
                                 {0, 0, 0, 0});
    MakeLabel(scene, line, "Text", "", {0.5f, 0.5f}, {0, 0}, {420, 56}, 24);
    // Texts, checkboxes and flags are matched by index, so the lines must be appended in the order
    // of the manager's `Objectives`.
    objectives.Objectives_Text.emplace_back(&line);
    GameObject& box = MakePanel(scene, page, "ObjectiveBox" + std::to_string(i), {0.5f, 0.5f}, {-220, y}, {44, 44},
                                {1, 1, 1, 1});
    MakePanel(scene, box, "Check", {0.5f, 0.5f}, {0, 0}, {32, 32}, {0.2f, 0.8f, 0.3f, 1}).SetActive(false);
    objectives.Checkboxes.emplace_back(&box);
  }
  objectives.ObjectiveChecks.assign(kObjectives, false);
  // Only the first chapter's page starts visible; after that, the OnChapterStart listeners switch
  // pages.
  page.SetActive(chapter == 0);
  return page;
}

// All records carry the same name, so the chapter and checkpoint numbers, both counted from zero,
// tell them apart.
std::shared_ptr<game::CheckpointScriptableData> CheckpointData(int chapter, int number) {
  auto data = std::make_shared<game::CheckpointScriptableData>();
  data->Name = kCheckpointName;
  data->ChapterNum = chapter;
  data->CheckpointNum = number;
  return data;
}

// Its events can arrive when the checkpoint is already done. Without the test, a repeat would load
// the next step again or, for the last checkpoint, pay the reward twice.
void CompleteOnce(const Ref<game::CheckpointManager>& checkpoint) {
  if (checkpoint && !checkpoint->GetCheckpointCompleteState()) checkpoint->CheckpointComplete();
}

// Buying completes checkpoint 0, the first adoption checkpoint 1, all three
// objectives done checkpoint 2 (and, for an old store, the earlier ones); each
// completion starts the next, and the last pays the chapter and moves on.
void WireCheckpoints(game::GameProgressManager& gpm, game::AnimalEnlosureObjects& enclosure,
                     game::ObjectivesManager& objectives, const std::vector<Ref<game::CheckpointManager>>& cps,
                     int chapter) {
  enclosure.ON_EnclosureUnLock.AddListener([cp = cps[0]] { CompleteOnce(cp); });
  enclosure.AnimalsDataManager->OnFirstAdoption.AddListener([cp = cps[1]] { CompleteOnce(cp); });
  objectives.On_All_Objectives_Complete.AddListener([cps] {
    // With three checkpoints the loop covers 0 and 1, setting their state without going through
    // CheckpointComplete. The last goes through CompleteOnce, because its completion listener ends
    // the chapter.
    for (std::size_t k = 0; k + 1 < cps.size(); ++k)
      if (cps[k] && !cps[k]->GetCheckpointCompleteState()) cps[k]->SetCheckpointCompleteState(true);
    CompleteOnce(cps.back());
  });
  // Links 0 to 1 and 1 to 2. The last checkpoint has no successor and gets the chapter's ending
  // below instead.
  for (std::size_t k = 0; k + 1 < cps.size(); ++k)
    cps[k]->OnCheckpointComplete.AddListener([next = cps[k + 1]] {
      if (next) next->LoadCheckpoint();
    });
  Ref<game::GameProgressManager> zoo(&gpm);
  // The table repeats when there are more chapters than entries: chapter index 4 gives 4 % 4 = 0
  // and pays 1000 again.
  int reward = kChapterRewards[chapter % std::size(kChapterRewards)];
  cps.back()->OnCheckpointComplete.AddListener([zoo, reward, chapter] {
    if (!zoo) return;
    zoo->ActivateChapterCompletePanel(reward);
    // Receives the index plus one, so finishing chapter 0 passes 1. It stays ahead of LoadChapter,
    // which is given no number and so depends on the zoo's own progress.
    zoo->LevelCompleted(chapter + 1);
    zoo->LoadChapter();
  });
}

void BuildChapter(Scene& scene, game::GameProgressManager& gpm, const SharedObjectiveWidgets& shared,
                  const BuiltEnclosures& enclosures, const EnclosureSpec& spec, int chapter,
                  const std::shared_ptr<std::vector<Ref<GameObject>>>& pages, BuiltChapters& built) {
  GameObject& object = scene.CreateGameObject("Chapter " + std::to_string(chapter + 1));
  auto& story = *object.AddComponent<game::Chapter>();
  // The loop in BuildChapters keeps `chapter` below the number of enclosures, so this index needs
  // no test here.
  game::AnimalEnlosureObjects& enclosure = *enclosures.enclosures[chapter];
  story.AnimalEnclosure = &enclosure;
  auto& objectives = *object.AddComponent<game::ObjectivesManager>();
  objectives.ZooType = game::ZooType::Simple;
  objectives.ObjectivePref = kObjectivePref;
  objectives.ChapterNumber = chapter;
  objectives.enclosureNumber = chapter;
  // The order matches the checkpoints created below: buying is 0, adopting is 1 and the feeding
  // station is 2.
  objectives.Objectives = {"Buy the " + spec.title + " enclosure", "Adopt a " + spec.title,
                           "Unlock the feeding station"};
  objectives.OnScreen_Obj_Ques = shared.onScreen;
  objectives.ObjectiveCompletePopupPanel = shared.popup;
  objectives.DirectionsButton = shared.directions;
  pages->emplace_back(&BuildObjectivePage(scene, shared, objectives, chapter));
  enclosure.EnclosureChapterObjective = &objectives;

  std::vector<Ref<game::CheckpointManager>> checkpoints;
  for (const char* step : {"BuyEnclosure", "AdoptAnimal", "UnlockFeeding"}) {
    GameObject& cp = scene.CreateGameObject(step, &object.transform());
    auto* manager = cp.AddComponent<game::CheckpointManager>();
    // The number is the size of the list before this checkpoint is appended, giving 0, 1 and 2 in
    // turn.
    auto data = CheckpointData(chapter, static_cast<int>(checkpoints.size()));
    manager->CheckpointData = data;
    // The same record goes to the checkpoint and the resetter, and for the first chapter's feeding
    // step also to the zoo manager, so these are not separate copies.
    if (chapter == 0 && checkpoints.size() == 2) gpm.ZooCh1Data = data;
    built.resetter->CheckPointsData.push_back(data);
    checkpoints.emplace_back(manager);
    story.ChapterCheckpoints.emplace_back(manager);
  }
  WireCheckpoints(gpm, enclosure, objectives, checkpoints, chapter);
  // The page list is shared, not copied: the first chapter's listener is made when only one page
  // exists, yet it also hides the pages that later chapters append.
  story.OnChapterStart.AddListener([pages, chapter] {
    for (std::size_t i = 0; i < pages->size(); ++i)
      if ((*pages)[i]) (*pages)[i]->SetActive(static_cast<int>(i) == chapter);
  });
  object.SetActive(false);  // the zoo activates the current chapter
  gpm.Chapters.emplace_back(&story);
  built.chapters.emplace_back(&story);
}

}  // namespace

BuiltChapters BuildChapters(Scene& scene, game::GameProgressManager& gpm, GameObject& canvas,
                            const BuiltEnclosures& enclosures, const std::vector<EnclosureSpec>& specs) {
  BuiltChapters built;
  SharedObjectiveWidgets shared = BuildObjectiveWidgets(scene, gpm, canvas);
  built.onScreen = shared.onScreen;
  GameObject& resetObject = scene.CreateGameObject("GameProgressResetter");
  built.resetter = resetObject.AddComponent<game::GameProgressResetter>();
  built.resetter->AnimalEnclosures = enclosures.data;
  built.resetter->AnimalData = enclosures.animals;
  auto pages = std::make_shared<std::vector<Ref<GameObject>>>();
  // Stops at the shorter list, so a specification without an enclosure gets no chapter.
  for (std::size_t i = 0; i < specs.size() && i < enclosures.enclosures.size(); ++i)
    BuildChapter(scene, gpm, shared, enclosures, specs[i], static_cast<int>(i), pages, built);
  return built;
}

}  // namespace content::zoo
