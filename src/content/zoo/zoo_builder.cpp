/*
 * Builds a zoo's scene from its spec. BuildZooSceneFromFile loads and checks the file, then calls
 * BuildZooScene, which creates the managers first and collects the results of the phases in one
 * ZooParts. Later phases read what earlier ones stored there, so the calls cannot be reordered
 * freely. AssembleZoo then fills the managers, and patrols and zoo life are added after it.
 */
#include "content/zoo/zoo_builder.h"

#include "content/frontend/reraz_point.h"
#include "content/frontend/scene_services.h"
#include "content/frontend/world_switcher.h"
#include "content/keeper.h"
#include "content/zoo/care.h"
#include "content/ui_kit.h"
#include "content/zoo/enclosures.h"
#include "content/zoo/map.h"
#include "content/zoo/patrols.h"
#include "content/zoo/spray_game.h"
#include "content/zoo/story.h"
#include "content/zoo/story_script.h"
#include "content/zoo/ticket_booth.h"
#include "content/zoo/zoo_assembly.h"
#include "content/zoo/zoo_life.h"
#include "content/zoo/zoo_hud.h"
#include "content/zoo/zoo_spec_reader.h"
#include "engine/core/world.h"
#include "game/ads/bk_analytics.h"
#include "game/session/environment_scene_load_manager.h"
#include "game/session/game_manager.h"
#include "game/core/pref_components.h"
#include "game/scripting/instance_manager.h"
#include "game/scripting/ui_manager.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/offers_data_manager.h"

namespace content::zoo {

namespace {

// The managers share one object and are returned before their fields are filled. That lets the
// phases bind buttons to them, as BuildZooHud does, long before AssembleZoo has the values to
// write.
ZooManagers BuildManagers(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateGameObject("Managers");
  ZooManagers managers;
  managers.game = object.AddComponent<game::GameManager>();
  managers.progress = object.AddComponent<game::GameProgressManager>();
  managers.offers = object.AddComponent<game::OffersDataManager>();
  object.AddComponent<game::AnalyticCallHandler>();
  managers.facade = object.AddComponent<game::InstanceManager>();
  managers.missionUi = object.AddComponent<game::UIManager>();
  managers.loader = object.AddComponent<game::EnvironmentSceneLoadManager>();
  // Marks the first visit done once its pocket money is paid.
  managers.firstPlay = object.AddComponent<game::SetPRefOfObject>();
  return managers;
}

}  // namespace

void BuildZooScene(engine::Scene& scene, const ZooSpec& zoo) {
  // ZooParts holds a reference to the spec, not a copy, so the spec must outlive parts. The other
  // members stay at their defaults until their phase has run.
  ZooParts parts{zoo};
  parts.managers = BuildManagers(scene);
  parts.economy = BuildTicketBooth(scene, zoo.economy);
  parts.hud = BuildZooHud(scene, parts.managers);
  // The services may return no timer; the test covers that case, and a timer that does come back
  // goes on the panel layer.
  if (engine::GameObject* timer = frontend::AddSceneServices(scene, frontend::SceneKind::Zoo, &parts.hud.layers->Canvas()))
    parts.hud.layers->Put(*timer, HudLayer::Panels);
  frontend::BuildRerazPoint(scene, *parts.hud.layers, zoo.keeperSpawn + engine::Vector3{5, 0, 3});
  frontend::WorldSwitcherParts worlds =
      frontend::BuildWorldSwitcher(scene, parts.hud.layers->Canvas(), false, {0, 1}, {110, -250});
  parts.hud.layers->Put(*worlds.button, HudLayer::Hud);
  parts.hud.layers->Put(*worlds.panel, HudLayer::Panels);
  parts.hud.layers->Put(*worlds.loading, HudLayer::Dialogs);
  parts.keeper = BuildKeeper(scene, zoo.keeperSpawn);
  // BuildZooHud leaves this member unset. It must be filled before AssembleZoo hands it to the
  // facade and the mission UI.
  parts.hud.timelineCanvas = &MakeCanvas(scene, "TimelineCanvas");
  // From here the results build on each other: the story needs the enclosures, and the map needs
  // both.
  parts.enclosures = BuildEnclosures(scene, zoo, parts.hud, parts.managers.progress);
  parts.story = BuildStory(scene, zoo, *parts.hud.layers, parts.enclosures, parts.managers.progress);
  parts.map = BuildMap(scene, zoo, *parts.hud.layers, parts.enclosures, parts.story, parts.managers.progress);
  parts.care = BuildCare(scene, zoo, *parts.hud.layers, parts.enclosures, parts.managers.progress);
  parts.rides = BuildRides(scene, zoo, *parts.hud.layers, parts.keeper, parts.managers);
  parts.cars = BuildCars(scene, zoo, *parts.hud.layers, parts.keeper, parts.managers);
  BuildSprayGame(scene, zoo, *parts.hud.layers, parts.managers);
  parts.script = BuildStoryScript(scene, zoo, *parts.hud.layers, parts.keeper, parts.enclosures, parts.story,
                                  *parts.managers.progress);
  // Reads the results out of parts, so a phase whose result it hands over has to run above this
  // line.
  AssembleZoo(parts);
  BuildPatrols(scene, zoo, *parts.hud.layers, parts.keeper);
  BuildZooLife(scene, parts);
}

void BuildZooSceneFromFile(engine::Scene& scene, const std::filesystem::path& path, const std::string& file) {
  ZooSpecRead read = LoadZooSpec(path, file);
  // A readable file for another scene is turned into a failed read, so both failures take the same
  // exit below. The right-hand side is complete before read is replaced, so the message can still
  // quote the old spec's scene name.
  if (read.spec && read.spec->scenes.gameplay != scene.Name())
    read = {std::nullopt, file + ": scenes.gameplay: '" + read.spec->scenes.gameplay + "' is not this scene"};
  if (!read.spec) {
    scene.ReportDataError(read.error);
    scene.world().RequestQuit(1);
    return;
  }
  BuildZooScene(scene, *read.spec);
}

}  // namespace content::zoo
