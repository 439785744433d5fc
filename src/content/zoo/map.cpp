#include "content/zoo/map.h"

#include <string>

#include "content/shapes.h"
#include "content/ui_kit.h"
#include "engine/core/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/slider.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/enclosures/enclosure_progress_bar.h"
#include "game/enclosures/locked_zones_handler.h"
#include "game/scripting/event_triggers.h"
#include "game/scripting/trigger_events.h"
#include "game/zoo/game_progress_manager.h"

namespace content::zoo {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kTargets = 10;
constexpr Color kMarker{1, 0.85f, 0.1f, 1};
constexpr Color kWall{0.35f, 0.35f, 0.4f, 1};

struct Place {
  std::string name;
  Vector3 position;
  float heading;
};

// Targets 0-3 are the enclosures' gates; 4-8 other places; 9 the first
// chapter's spot at the lion enclosure's purchase point.
std::vector<Place> Targets(const BuiltEnclosures& enclosures, const std::vector<EnclosureSpec>& specs) {
  std::vector<Place> places;
  for (std::size_t i = 0; i < enclosures.gates.size(); ++i) {
    auto& gate = enclosures.gates[i]->transform();
    std::string title = specs[i].animalName + " Enclosure";
    places.push_back({title, gate.Position(), gate.EulerAngles().y});
  }
  const Place others[] = {{"Ticket Booth", {4, 0, -12}, 180}, {"Zoo Entrance", {0, 0, -48}, 0},
                          {"Central Square", {0, 0, 10}, 0},  {"North Lawn", {0, 0, 45}, 180},
                          {"Tree Walk", {-20, 0, -40}, 90}};
  for (const Place& place : others)
    if (places.size() < kTargets - 1) places.push_back(place);
  Vector3 lion = places.empty() ? Vector3{0, 0, 0} : places[0].position;
  places.push_back({"Lion Purchase Point", lion + Vector3{0, 0, -2.5f}, places.empty() ? 0 : places[0].heading});
  return places;
}

void BuildWorldTargets(Scene& scene, game::GameProgressManager& gpm, const std::vector<Place>& places) {
  GameObject& root = scene.CreateGameObject("MapTargets");
  for (std::size_t i = 0; i < places.size(); ++i) {
    GameObject& hud = scene.CreateGameObject("MapHUD " + places[i].name, &root.transform());
    hud.transform().SetPosition(places[i].position + Vector3{0, 4, 0});
    MakeShape(scene, "Marker", Shape::Sphere, {0, 0, 0}, {0.8f, 0.8f, 0.8f}, kMarker, &hud.transform());
    MakeShape(scene, "Pointer", Shape::Cylinder, {0, -1, 0}, {0.2f, 1.2f, 0.2f}, kMarker, &hud.transform());
    hud.SetActive(false);
    gpm.MapHUDs.emplace_back(&hud);
    GameObject& teleport = scene.CreateGameObject("TeleportTo " + places[i].name, &root.transform());
    teleport.transform().SetPosition(places[i].position);
    teleport.transform().SetEulerAngles({0, places[i].heading, 0});
    gpm.TeleportPositions.emplace_back(&teleport);
  }
}

GameObject& AutoHiding(GameObject& panel, float seconds) {
  auto* hide = panel.AddComponent<game::EventTriggersDelay>();
  hide->EnableDelay = seconds;
  Ref<GameObject> self(&panel);
  hide->EnabledEvent.AddListener([self] {
    if (self) self->SetActive(false);
  });
  return panel;
}

void BuildMapPanels(Scene& scene, game::GameProgressManager& gpm, GameObject& canvas, const std::vector<Place>& places) {
  Ref<game::GameProgressManager> zoo(&gpm);
  GameObject& map = MakePanel(scene, canvas, "Map", {0.5f, 0.5f}, {0, 0}, {1100, 760});
  MakeLabel(scene, map, "MapTitle", "ZOO MAP", {0.5f, 1}, {0, -40}, {600, 60}, 36);
  for (std::size_t i = 0; i < places.size(); ++i) {
    int index = static_cast<int>(i);
    float y = 250.0f - 52.0f * static_cast<float>(i);
    MakeButton(scene, map, "Select " + places[i].name, places[i].name, {0.3f, 0.5f}, {0, y}, {380, 46})
        .onClick.AddListener([zoo, index] {
          if (!zoo) return;
          zoo->ActivateMapButton(index);
          zoo->ActivateHUD(index);
        });
    // The chosen target's own button, named after it: pressing it offers the teleport.
    engine::Button& chosen = MakeButton(scene, map, places[i].name, "TELEPORT HERE", {0.75f, 0.5f}, {0, y}, {300, 46});
    chosen.gameObject().SetActive(false);
    chosen.onClick.AddListener([zoo] {
      if (zoo && zoo->TeleportPanel) zoo->TeleportPanel->SetActive(true);
    });
    gpm.MapButtons.emplace_back(&chosen);
  }
  Ref<GameObject> mapRef(&map);
  MakeButton(scene, map, "CloseMap", "CLOSE", {1, 1}, {-100, -40}, {160, 60}).onClick.AddListener([mapRef] {
    if (mapRef) mapRef->SetActive(false);
  });
  map.SetActive(false);
  gpm.MapParent = &map;

  engine::Button& open = MakeButton(scene, canvas, "MapButton", "MAP", {1, 1}, {-110, -60}, {180, 80});
  open.onClick.AddListener([mapRef] {
    if (mapRef) mapRef->SetActive(true);
  });
  gpm.MapButton = &open.gameObject();

  GameObject& teleport = MakePanel(scene, canvas, "TeleportPanel", {0.5f, 0.5f}, {0, 0}, {560, 280});
  MakeLabel(scene, teleport, "TeleportTitle", "TELEPORT TO", {0.5f, 1}, {0, -40}, {500, 50});
  gpm.TeleportToText = &MakeLabel(scene, teleport, "TeleportToText", "", {0.5f, 0.5f}, {0, 10}, {500, 60});
  engine::Button& go = MakeButton(scene, teleport, "TeleportButton", "TELEPORT", {0.3f, 0}, {0, 55}, {200, 70});
  go.onClick.AddListener([zoo] {
    if (zoo) zoo->TeleportPlayer();
  });
  gpm.Teleport = &go.gameObject();
  Ref<GameObject> teleportRef(&teleport);
  MakeButton(scene, teleport, "CancelTeleport", "CANCEL", {0.7f, 0}, {0, 55}, {200, 70}).onClick.AddListener([teleportRef] {
    if (teleportRef) teleportRef->SetActive(false);
  });
  teleport.SetActive(false);
  gpm.TeleportPanel = &teleport;

  GameObject& pathSet = MakePanel(scene, canvas, "PathSetPanel", {0.5f, 0.9f}, {0, 0}, {600, 80});
  gpm.PathSetToText = &MakeLabel(scene, pathSet, "PathSetToText", "", {0.5f, 0.5f}, {0, 0}, {580, 70});
  auto* pop = pathSet.AddComponent<engine::TweenAnimation>();
  pop->id = "PathSetPanelAnim";
  pop->animationType = engine::TweenAnimationType::Scale;
  pop->endValueV3 = {0.6f, 0.6f, 1};
  pop->isFrom = true;
  pop->duration = 0.3f;
  pop->ignoreTimeScale = true;
  AutoHiding(pathSet, 2.5f).SetActive(false);
  gpm.PathSetPanel = &pathSet;
}

// Lock i closes the way into enclosure i until the chapter before it is done.
void BuildAreaLocks(Scene& scene, game::GameProgressManager& gpm, const BuiltEnclosures& enclosures) {
  for (std::size_t i = 0; i < enclosures.enclosures.size(); ++i) {
    GameObject& area = scene.CreateGameObject("AreaLock" + std::to_string(i));
    auto* lock = area.AddComponent<game::LockedZonesHandler>();
    lock->ChapterNumber = static_cast<int>(i);
    if (i > 0) {
      const auto& root = enclosures.enclosures[i]->transform();
      float side = root.Position().x < 0 ? 1.0f : -1.0f;
      lock->LockedWalls.emplace_back(&MakeSolid(scene, "LockedWall", Shape::Box,
                                                root.Position() + Vector3{side * 13.5f, 1.5f, 0}, {0.5f, 3, 18}, kWall,
                                                &area.transform()));
    }
    gpm.AreaLocks.emplace_back(lock);
  }
}

std::vector<Ref<GameObject>> CheckMarks(Scene& scene, GameObject& parent, const std::string& name, Vector2 at) {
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

Ref<game::EnclosureProgressBarHandler> BuildProgress(Scene& scene, game::GameProgressManager& gpm, GameObject& canvas,
                                                     const BuiltEnclosures& enclosures,
                                                     const std::vector<EnclosureSpec>& specs) {
  GameObject& object = scene.CreateGameObject("EnclosureProgressBarHandler");
  auto& bar = *object.AddComponent<game::EnclosureProgressBarHandler>();
  // Waits above the screen until the first enclosure shows it.
  GameObject& ui = MakePanel(scene, canvas, "ProgressBar", {0.5f, 1}, {0, 120}, {620, 150});
  bar.animalImage = MakePanel(scene, ui, "AnimalImage", {0, 0.5f}, {70, 0}, {110, 110}, {1, 1, 1, 1})
                        .GetComponent<engine::Image>();
  bar.enclosureNameText = &MakeLabel(scene, ui, "EnclosureName", "", {0.5f, 1}, {60, -25}, {420, 40});
  bar.progressSlider = &MakeSlider(scene, ui, "ProgressSlider", {0.5f, 0.5f}, {60, 0}, {420, 24});
  bar.progressPercentageText = &MakeLabel(scene, ui, "ProgressPercentage", "progress 0%", {1, 0.5f}, {-60, 30}, {160, 30}, 20);
  // The milestones drop down under the bar; its arrow turns with them.
  GameObject& details = MakePanel(scene, ui, "Details", {0.5f, 0}, {0, -40}, {620, 80});
  bar.checkboxes = CheckMarks(scene, details, "BarCheck", {110, 0});
  auto* drop = details.AddComponent<engine::TweenAnimation>();
  drop->id = "Details";
  drop->animationType = engine::TweenAnimationType::Scale;
  drop->endValueV3 = {1, 0, 1};
  drop->isFrom = true;
  drop->duration = 0.25f;
  drop->autoPlay = false;
  drop->ignoreTimeScale = true;
  bar.dropdownDetailsAnim = drop;
  engine::Button& arrow = MakeButton(scene, ui, "DetailsButton", "v", {1, 0}, {-30, 25}, {44, 44});
  auto* turn = arrow.gameObject().AddComponent<engine::TweenAnimation>();
  turn->id = "DetailsButton";
  turn->animationType = engine::TweenAnimationType::Rotate;
  turn->endValueV3 = {0, 0, 180};
  turn->duration = 0.25f;
  turn->autoPlay = false;
  turn->ignoreTimeScale = true;
  bar.buttonAnim = turn;
  bar.progressBarUI = &ui;
  // Slides down from above the screen to show, back up to hide.
  auto* slide = ui.AddComponent<engine::TweenAnimation>();
  slide->id = "ProgressBar";
  slide->animationType = engine::TweenAnimationType::AnchorPos;
  slide->endValueV3 = {0, -90, 0};
  slide->duration = 0.4f;
  slide->autoPlay = false;
  slide->ignoreTimeScale = true;
  bar.progressBarAnim = slide;

  GameObject& panel = MakePanel(scene, canvas, "ProgressPanel", {0.5f, 0.5f}, {0, 0}, {760, 520});
  bar.animalImageProgressPanel = MakePanel(scene, panel, "AnimalImage", {0, 1}, {110, -110}, {160, 160}, {1, 1, 1, 1})
                                     .GetComponent<engine::Image>();
  bar.enclosureNameProgressPanelText = &MakeLabel(scene, panel, "EnclosureName", "", {0.5f, 1}, {80, -50}, {460, 50}, 30);
  bar.sliderProgressPanel = &MakeSlider(scene, panel, "ProgressSlider", {0.5f, 0.5f}, {80, 80}, {460, 28});
  bar.progressPanelText = &MakeLabel(scene, panel, "ProgressText", "progress 0%", {0.5f, 0.5f}, {80, 130}, {300, 36});
  bar.checkboxesProgressPanel = CheckMarks(scene, panel, "PanelCheck", {170, 0});
  bar.setPathButton = &MakeButton(scene, panel, "SetPathButton", "SET PATH", {0.3f, 0}, {0, 55}, {220, 70});
  bar.teleportButton = &MakeButton(scene, panel, "TeleportButton", "TELEPORT (100)", {0.7f, 0}, {0, 55}, {260, 70});
  Ref<game::EnclosureProgressBarHandler> barRef(&bar);
  arrow.onClick.AddListener([barRef] {
    if (barRef) barRef->ShowDetails();
  });
  for (std::size_t i = 0; i < enclosures.enclosures.size(); ++i)
    MakeButton(scene, panel, "Show " + specs[i].title, specs[i].title, {0, 0.5f},
               {130 + 165.0f * static_cast<float>(i), -70}, {150, 50})
        .onClick.AddListener([barRef, index = static_cast<int>(i)] {
          if (barRef) barRef->InitializeProgressSelected(index);
        });
  Ref<GameObject> panelRef(&panel);
  MakeButton(scene, panel, "CloseProgress", "CLOSE", {1, 1}, {-90, -40}, {150, 60}).onClick.AddListener([panelRef] {
    if (panelRef) panelRef->SetActive(false);
  });
  panel.SetActive(false);
  bar.progressPanel_UI = &panel;
  bar.objAndQuestPanel = gpm.ObjectiveCompletePanel;
  Ref<game::GameProgressManager> zoo(&gpm);
  int count = static_cast<int>(enclosures.enclosures.size());
  if (gpm.ObjectiveCompletePanel)
    MakeButton(scene, *gpm.ObjectiveCompletePanel, "ProgressButton", "PROGRESS", {0.5f, 0}, {0, 45}, {165, 60})
        .onClick.AddListener([barRef, zoo, count] {
          if (!barRef || !zoo) return;
          int chapter = zoo->GetCurrentChapterNumber();
          barRef->InitializeProgressSelected(chapter < count ? chapter : 0);
        });

  for (std::size_t i = 0; i < enclosures.enclosures.size(); ++i) {
    game::ProgressData record;
    record.name = specs[i].title;
    record.enclosureData = enclosures.enclosures[i];
    bar.allEnclosureProgressData.push_back(record);
    enclosures.arrivals[i]->EnterEvent.AddListener([barRef, enclosure = enclosures.enclosures[i]] {
      if (barRef && enclosure) barRef->InitializeProgressBar(enclosure.Get());
    });
  }
  return barRef;
}

}  // namespace

Ref<game::EnclosureProgressBarHandler> BuildMap(Scene& scene, game::GameProgressManager& gpm, GameObject& canvas,
                                                const BuiltEnclosures& enclosures,
                                                const std::vector<EnclosureSpec>& specs) {
  std::vector<Place> places = Targets(enclosures, specs);
  BuildWorldTargets(scene, gpm, places);
  BuildMapPanels(scene, gpm, canvas, places);
  BuildAreaLocks(scene, gpm, enclosures);
  return BuildProgress(scene, gpm, canvas, enclosures, specs);
}

}  // namespace content::zoo
