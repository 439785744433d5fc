/*
 * Builds two views of enclosure progress, a bar at the top of the screen and a larger panel, and
 * stores their widgets in one EnclosureProgressBarHandler that drives them. The widgets come
 * first, then the objectives panel's button and the arrival triggers are wired to the handler.
 * Enclosures are known by index, so the spec's list, the built enclosures, their arrival triggers
 * and the handler's records must keep the same order.
 */
#include "content/zoo/progress_bar.h"

#include <string>

#include "content/ui_kit.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/slider.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/enclosures/enclosure_progress_bar.h"
#include "game/scripting/trigger_events.h"
#include "game/zoo/game_progress_manager.h"

namespace content::zoo {

using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::Vector2;

namespace {

// Returns the green inner marks, not the boxes around them, so the handler can hide a mark and
// leave its empty box. The boxes stand 90 apart: from x 60 they fall at 60, 150, 240, 330 and 420.
std::vector<Ref<GameObject>> CheckMarks(Scene& scene, GameObject& parent, const std::string& name, Vector2 at) {
  // Needs a text for each index below the handler's own kMilestones, which sets the number of
  // rounds in the loop.
  static const char* const kMilestones[] = {"Bought", "Adopted", "Feeding", "Fed", "All"};
  std::vector<Ref<GameObject>> marks;
  for (int i = 0; i < game::EnclosureProgressBarHandler::kMilestones; ++i) {
    Vector2 position{at.x + 90.0f * static_cast<float>(i), at.y};
    MakeLabel(scene, parent, name + "Label" + std::to_string(i), kMilestones[i], {0, 0.5f}, position + Vector2{0, -34},
              {90, 24}, 16);
    GameObject& box = MakePanel(scene, parent, name + "Box" + std::to_string(i), {0, 0.5f}, position, {36, 36});
    marks.emplace_back(&MakePanel(scene, box, name + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {28, 28},
                                  {0.2f, 0.8f, 0.3f, 1}));
  }
  return marks;
}

engine::Slider& MakeSlider(Scene& scene, GameObject& parent, const std::string& name, Vector2 anchor, Vector2 at,
                           Vector2 size) {
  return *MakePanel(scene, parent, name, anchor, at, size, {0.3f, 0.3f, 0.3f, 1}).AddComponent<engine::Slider>();
}

// The bar waits above the screen until an enclosure shows it; its milestones
// drop down under it and its arrow turns with them.
void BuildBar(Scene& scene, HudLayers& layers, game::EnclosureProgressBarHandler& bar) {
  // Narrow and a little right of centre: between the balances and MAP in portrait too.
  GameObject& ui = layers.Panel(HudLayer::Hud, "ProgressBar", {0.5f, 1}, {120, 250}, {440, 150});
  bar.animalImage = MakePanel(scene, ui, "AnimalImage", {0, 0.5f}, {70, 0}, {110, 110}, {1, 1, 1, 1})
                        .GetComponent<engine::Image>();
  bar.enclosureNameText = &MakeLabel(scene, ui, "EnclosureName", "", {0.5f, 1}, {55, -25}, {300, 40});
  bar.progressSlider = &MakeSlider(scene, ui, "ProgressSlider", {0.5f, 0.5f}, {60, 0}, {280, 24});
  bar.progressPercentageText = &MakeLabel(scene, ui, "ProgressPercentage", "progress 0%", {0.5f, 0.5f}, {60, -32}, {160, 30}, 20);
  GameObject& details = MakePanel(scene, ui, "Details", {0.5f, 0}, {0, -40}, {440, 80});
  bar.checkboxes = CheckMarks(scene, details, "BarCheck", {60, 0});
  auto& drop = AddTween(details, "Details", engine::TweenAnimationType::Scale, {1, 0, 1}, 0.25f);
  // isFrom makes the given scale the start: the details grow from zero height to their full size
  // instead of shrinking to nothing.
  drop.isFrom = true;
  bar.dropdownDetailsAnim = &drop;
  engine::Button& arrow = MakeButton(scene, ui, "DetailsButton", "v", {1, 0}, {-30, 25}, {44, 44});
  // Half a turn, so the v points up once the details are open.
  bar.buttonAnim = &AddTween(arrow.gameObject(), "DetailsButton", engine::TweenAnimationType::Rotate, {0, 0, 180}, 0.25f);
  // The panel was made 250 above the top edge and the tween below ends 90 under it, a travel of
  // 340. Both use x 120; change one without the other and the bar also slides sideways.
  bar.progressBarUI = &ui;
  // Slides down from above the screen to show, back up to hide.
  bar.progressBarAnim = &AddTween(ui, "ProgressBar", engine::TweenAnimationType::AnchorPos, {120, -90, 0}, 0.4f);
  arrow.onClick.AddListener(bar, &game::EnclosureProgressBarHandler::ShowDetails);
}

void BuildPanel(Scene& scene, HudLayers& layers, const ZooSpec& zoo, game::EnclosureProgressBarHandler& bar) {
  GameObject& panel = layers.Panel(HudLayer::Panels, "ProgressPanel", {0.5f, 0.5f}, {0, 0}, {760, 520});
  bar.animalImageProgressPanel = MakePanel(scene, panel, "AnimalImage", {0, 1}, {110, -110}, {160, 160}, {1, 1, 1, 1})
                                     .GetComponent<engine::Image>();
  bar.enclosureNameProgressPanelText = &MakeLabel(scene, panel, "EnclosureName", "", {0.5f, 1}, {80, -50}, {460, 50}, 30);
  bar.sliderProgressPanel = &MakeSlider(scene, panel, "ProgressSlider", {0.5f, 0.5f}, {80, 80}, {460, 28});
  bar.progressPanelText = &MakeLabel(scene, panel, "ProgressText", "progress 0%", {0.5f, 0.5f}, {80, 130}, {300, 36});
  bar.checkboxesProgressPanel = CheckMarks(scene, panel, "PanelCheck", {170, 0});
  bar.setPathButton = &MakeButton(scene, panel, "SetPathButton", "SET PATH", {0.3f, 0}, {0, 55}, {220, 70});
  bar.teleportButton = &MakeButton(scene, panel, "TeleportButton", "TELEPORT (100 CASH)", {0.7f, 0}, {0, 55}, {270, 70});
  // Each button passes its index, which refers to the records BuildProgressBar adds later. Centres
  // lie at 130, 295, 460 and 625, so four buttons of 150 fit the panel's width of 760.
  for (std::size_t i = 0; i < zoo.enclosures.size(); ++i)
    MakeButton(scene, panel, "Show " + zoo.enclosures[i].title, zoo.enclosures[i].title, {0, 0.5f},
               {130 + 165.0f * static_cast<float>(i), -70}, {150, 50})
        .onClick.AddListener(bar, &game::EnclosureProgressBarHandler::InitializeProgressSelected, static_cast<int>(i));
  MakeButton(scene, panel, "CloseProgress", "CLOSE", {1, 1}, {-90, -40}, {150, 60})
      .onClick.AddListener(engine::HideObject(&panel));
  panel.SetActive(false);
  bar.progressPanel_UI = &panel;
}

}  // namespace

// Needs story.objectivesPanel, which is dereferenced for the button, and a spec entry and an
// arrival trigger for each built enclosure.
Ref<game::EnclosureProgressBarHandler> BuildProgressBar(Scene& scene, const ZooSpec& zoo, HudLayers& layers,
                                                        const EnclosureParts& enclosures, const StoryParts& story,
                                                        const Ref<game::GameProgressManager>& manager) {
  GameObject& object = scene.CreateGameObject("EnclosureProgressBarHandler");
  auto& bar = *object.AddComponent<game::EnclosureProgressBarHandler>();
  BuildBar(scene, layers, bar);
  BuildPanel(scene, layers, zoo, bar);
  bar.objAndQuestPanel = story.objectivesPanel;
  Ref<game::EnclosureProgressBarHandler> barRef(&bar);
  // Taken as a number because the click listener below outlives the enclosures reference.
  int count = static_cast<int>(enclosures.enclosures.size());
  // The objectives panel opens the progress of the current chapter's enclosure.
  MakeButton(scene, *story.objectivesPanel, "ProgressButton", "PROGRESS", {0.5f, 0}, {0, 45}, {140, 60})
      .onClick.AddListener([barRef, manager, count] {
        // Both refs are tested at each click, so without a handler or a manager the button does
        // nothing.
        if (!barRef || !manager) return;
        int chapter = manager->GetCurrentChapterNumber();
        // A chapter past the last enclosure falls back to the first: with three enclosures,
        // chapter 2 opens index 2 and chapter 3 opens index 0.
        barRef->InitializeProgressSelected(chapter < count ? chapter : 0);
      });
  for (std::size_t i = 0; i < enclosures.enclosures.size(); ++i) {
    game::ProgressData record;
    record.name = zoo.enclosures[i].title;
    record.enclosureData = enclosures.enclosures[i];
    // Adding in loop order is what makes a record's place equal to the index the buttons pass.
    bar.allEnclosureProgressData.push_back(record);
    // The trigger is the enclosure's own, so the enclosure outlives it.
    enclosures.arrivals[i]->EnterEvent.AddListener(barRef, &game::EnclosureProgressBarHandler::InitializeProgressBar,
                                                   enclosures.enclosures[i].Get());
  }
  return barRef;
}

}  // namespace content::zoo
