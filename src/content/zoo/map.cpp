/*
 * Resolves the zoo's places to world positions and builds the markers, teleport spots and map rows
 * from that one list, so index i means the same place in huds, teleports and buttons. Selecting a
 * row passes its index to the manager, and the row's second button opens the teleport panel. The
 * panel must be built before the travel notices, which attach to its buttons. Area locks and the
 * progress bar follow the order of the enclosures instead.
 */
#include "content/zoo/map.h"

#include <string>

#include "content/shapes.h"
#include "content/ui_kit.h"
#include "content/zoo/progress_bar.h"
#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/enclosures/locked_zones_handler.h"
#include "game/player/path_target.h"
#include "game/zoo/game_progress_manager.h"

namespace content::zoo {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::Vector3;

namespace {

constexpr Color kMarker{1, 0.85f, 0.1f, 1};
constexpr Color kWall{0.35f, 0.35f, 0.4f, 1};

// A map place with its gate already looked up: a world position and a heading in degrees around y.
struct Place {
  std::string name;
  Vector3 position;
  float heading;
};

// A place at a gate stands where the gate is (plus its offset), facing in.
std::vector<Place> Places(const ZooSpec& zoo, const EnclosureParts& enclosures) {
  std::vector<Place> places;
  for (const PlaceSpec& spec : zoo.places) {
    // A negative gate marks a free-standing place that uses its own position and heading. Any
    // other value indexes the gates list, so it must be below the number of enclosures; 0 is the
    // first one.
    if (spec.gate < 0) {
      places.push_back({spec.name, spec.at, spec.heading});
      continue;
    }
    const engine::Transform& gate = enclosures.gates[spec.gate]->transform();
    // The offset is added along the world axes and is not turned with the gate: {0, 0, 2} at a
    // gate on {100, 0, 0} gives {100, 0, 2} whatever the heading. The spec's own heading is not
    // used here.
    places.push_back({spec.name, gate.Position() + spec.at, gate.EulerAngles().y});
  }
  return places;
}

void BuildWorldTargets(Scene& scene, const std::vector<Place>& places, MapParts& map) {
  GameObject& root = scene.CreateGameObject("MapTargets");
  for (const Place& place : places) {
    GameObject& hud = scene.CreateGameObject("MapHUD " + place.name, &root.transform());
    hud.transform().SetPosition(place.position + Vector3{0, 4, 0});
    MakeShape(scene, "Marker", Shape::Sphere, {0, 0, 0}, {0.8f, 0.8f, 0.8f}, kMarker, &hud.transform());
    MakeShape(scene, "Pointer", Shape::Cylinder, {0, -1, 0}, {0.2f, 1.2f, 0.2f}, kMarker, &hud.transform());
    // The path line leads to the ground under the shown marker.
    GameObject& ground = scene.CreateGameObject("PathPoint", &hud.transform());
    // Undoes the marker's lift of 4, which puts the point back at the place itself. Change both
    // numbers together. As a child of the marker it is active only while the marker is shown.
    ground.transform().SetLocalPosition({0, -4, 0});
    ground.AddComponent<game::PathTarget>();
    hud.SetActive(false);
    map.huds.emplace_back(&hud);
    // A sibling of the marker, not its child, so it stays active while the marker is hidden.
    GameObject& teleport = scene.CreateGameObject("TeleportTo " + place.name, &root.transform());
    teleport.transform().SetPosition(place.position);
    teleport.transform().SetEulerAngles({0, place.heading, 0});
    map.teleports.emplace_back(&teleport);
  }
}

// A row per place: its name selects it (marker and path), and the row's second
// button, named after the place, offers the teleport.
void BuildMapPanel(Scene& scene, HudLayers& layers, const Ref<game::GameProgressManager>& zoo,
                   const std::vector<Place>& places, MapParts& parts) {
  GameObject& map = layers.Panel(HudLayer::Panels, "Map", {0.5f, 0.5f}, {0, 0}, {1100, 760});
  MakeLabel(scene, map, "MapTitle", "ZOO MAP", {0.5f, 1}, {0, -40}, {600, 60}, 36);
  for (std::size_t i = 0; i < places.size(); ++i) {
    int index = static_cast<int>(i);
    // Rows are 52 apart and 46 high, leaving a gap of 6: row 0 is at 250, row 1 at 198. The panel
    // reaches down to -380, so twelve rows fit; the twelfth ends at -345.
    float y = 250.0f - 52.0f * static_cast<float>(i);
    MakeButton(scene, map, "Select " + places[i].name, places[i].name, {0.3f, 0.5f}, {0, y}, {380, 46})
        .onClick.AddListener([zoo, index] {
          if (!zoo) return;
          zoo->SetPathManagerTaregt(nullptr);  // the chosen place's marker leads now
          zoo->ActivateMapButton(index);
          zoo->ActivateHUD(index);
        });
    engine::Button& chosen = MakeButton(scene, map, places[i].name, "TELEPORT HERE", {0.75f, 0.5f}, {0, y}, {300, 46});
    // Hidden until its place is selected, so a teleport is offered only after a choice.
    chosen.gameObject().SetActive(false);
    parts.buttons.emplace_back(&chosen);  // opens the teleport panel (BuildTravelNotices)
  }
  MakeButton(scene, map, "CloseMap", "CLOSE", {1, 1}, {-100, -40}, {160, 60})
      .onClick.AddListener(engine::HideObject(&map));
  map.SetActive(false);
  parts.map = &map;

  engine::Button& open = layers.Button(HudLayer::Hud, "MapButton", "MAP", {1, 1}, {-110, -60}, {180, 80});
  open.onClick.AddListener(engine::ShowObject(&map));
  parts.openButton = &open.gameObject();
}

void BuildTravelNotices(Scene& scene, HudLayers& layers, const Ref<game::GameProgressManager>& zoo, MapParts& parts) {
  GameObject& teleport = layers.Panel(HudLayer::Panels, "TeleportPanel", {0.5f, 0.5f}, {0, 0}, {560, 280});
  MakeLabel(scene, teleport, "TeleportTitle", "TELEPORT TO", {0.5f, 1}, {0, -40}, {500, 50});
  parts.teleportTo = &MakeLabel(scene, teleport, "TeleportToText", "", {0.5f, 0.5f}, {0, 10}, {500, 60});
  engine::Button& go = MakeButton(scene, teleport, "TeleportButton", "TELEPORT", {0.3f, 0}, {0, 55}, {200, 70});
  go.onClick.AddListener(zoo, &game::GameProgressManager::TeleportPlayer);
  parts.teleportButton = &go.gameObject();
  MakeButton(scene, teleport, "CancelTeleport", "CANCEL", {0.7f, 0}, {0, 55}, {200, 70})
      .onClick.AddListener(engine::HideObject(&teleport));
  // Relies on BuildMapPanel having filled the buttons; run before it, this loop would find none
  // and nothing here would open the panel.
  for (const auto& chosen : parts.buttons) chosen->onClick.AddListener(engine::ShowObject(&teleport));
  teleport.SetActive(false);
  parts.teleportPanel = &teleport;

  // Under the objective strip and left of the objectives list, in both orientations.
  GameObject& pathSet = layers.Panel(HudLayer::Panels, "PathSetPanel", {0.5f, 1}, {0, -220}, {440, 50});
  parts.pathSetTo = &MakeLabel(scene, pathSet, "PathSetToText", "", {0.5f, 0.5f}, {0, 0}, {430, 46}, 24);
  MakePopInNotice(pathSet, "PathSetPanelAnim", 2.5f);
  pathSet.SetActive(false);
  parts.pathSetPanel = &pathSet;
}

// Lock i closes the way into enclosure i until the chapter before it is done.
void BuildAreaLocks(Scene& scene, const ZooSpec& zoo, const EnclosureParts& enclosures, MapParts& parts) {
  for (std::size_t i = 0; i < enclosures.enclosures.size(); ++i) {
    GameObject& area = scene.CreateGameObject("AreaLock" + std::to_string(i));
    auto* lock = area.AddComponent<game::LockedZonesHandler>();
    lock->ChapterNumber = static_cast<int>(i);
    // The first enclosure gets a handler without a wall, so it is open from the start while lock i
    // still matches chapter i.
    if (i > 0) {
      Vector3 at = enclosures.enclosures[i]->transform().Position();
      float side = zoo.enclosures[i].gateSide;
      // The area object is never moved, so world coordinates work here. At 13.5 the wall stands
      // outside the gate spot at 12.5, and its width of 18 overlaps the 16 wide enclosure by 1 at
      // each end.
      lock->LockedWalls.emplace_back(&MakeSolid(scene, "LockedWall", Shape::Box, at + Vector3{side * 13.5f, 1.5f, 0},
                                                {0.5f, 3, 18}, kWall, &area.transform()));
    }
    parts.areaLocks.emplace_back(lock);
  }
}

}  // namespace

MapParts BuildMap(Scene& scene, const ZooSpec& zoo, HudLayers& layers, const EnclosureParts& enclosures,
                  const StoryParts& story, const Ref<game::GameProgressManager>& manager) {
  MapParts parts;
  std::vector<Place> places = Places(zoo, enclosures);
  BuildWorldTargets(scene, places, parts);
  BuildMapPanel(scene, layers, manager, places, parts);
  BuildTravelNotices(scene, layers, manager, parts);
  BuildAreaLocks(scene, zoo, enclosures, parts);
  parts.progressBar = BuildProgressBar(scene, zoo, layers, enclosures, story, manager);
  return parts;
}

}  // namespace content::zoo
