/*
 * Assembles the playable puzzle in a scene: HUD, camera, sounds, services, tap ground, level
 * layer, coins and traffic light. BuildPuzzleGame does the shared work and returns the level
 * layer, which is where the parts meet: it gets the levels, the HUD's panels and store, and the
 * ground. The HUD must come first, because the camera, the layer and the coins take references
 * from it. BuildAnimalEscapeScene then adds the GameController, which is given that layer.
 */
#include "content/puzzle/animal_escape_scene.h"
#include "content/data_files.h"
#include "content/frontend/scene_services.h"
#include "content/frontend/world_switcher.h"

#include "content/puzzle/puzzle_game.h"
#include "content/puzzle/puzzle_hud.h"
#include "content/shapes.h"
#include "content/sounds/sound_library.h"
#include "game/puzzle/puzzle_feedback.h"
#include "content/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/constant_force.h"
#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/puzzle/animal_escape_ads_controller.h"
#include "game/puzzle/camera_controller.h"
#include "game/puzzle/game_controller.h"
#include "game/puzzle/level_flow_timing.h"
#include "game/puzzle/piece_swipe.h"
#include "game/puzzle/puzzle_layers.h"
#include "game/puzzle/puzzle_level_reader.h"
#include "game/puzzle/traffic_light.h"

namespace content {

using engine::Vector3;
using namespace game::puzzle;

namespace {

void BuildCamera(engine::Scene& scene, PuzzleHud& hud) {
  engine::GameObject& go = scene.CreateGameObject("PuzzleCamera");
  go.SetTag("MainCamera");
  auto* camera = go.AddComponent<engine::Camera>();
  camera->fieldOfView = 50;
  camera->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
  go.AddComponent<engine::AudioListener>();
  auto* controller = go.AddComponent<CameraController>();
  controller->pitch = 55;
  controller->startPanel = hud.startPanel;
}

// The traffic light stands beside the road's top left corner.
void BuildTrafficLight(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateGameObject("TrafficLight");
  root.transform().SetPosition({-4.2f, 0, 4.2f});
  auto* light = root.AddComponent<TrafficLight>();
  auto* box = root.AddComponent<engine::BoxCollider>();
  box->SetSize({0.8f, 3.4f, 0.8f});
  // Half the height of 3.4 is 1.7, so the box runs from y 0 to 3.4 and stands on the root's
  // origin.
  box->SetCenter({0, 1.7f, 0});
  MakeShape(scene, "Pole", Shape::Cylinder, {0, 1, 0}, {0.15f, 1, 0.15f}, {0.3f, 0.3f, 0.32f, 1}, &root.transform());
  MakeShape(scene, "Housing", Shape::Box, {0, 2.5f, 0}, {0.6f, 1.5f, 0.5f}, {0.15f, 0.15f, 0.17f, 1},
            &root.transform());
  // The three arrays run in step, top to bottom: entry 0 of each is the top lamp, which is red.
  // Pointers to the Ref fields let one loop fill them, so reordering a single array would mix up
  // the lamps.
  const engine::Color colours[] = {{0.95f, 0.2f, 0.15f, 1}, {0.98f, 0.8f, 0.15f, 1}, {0.25f, 0.85f, 0.3f, 1}};
  engine::Ref<engine::GameObject>* coloured[] = {&light->topColoredLight, &light->middleColoredLight,
                                                 &light->bottomColoredLight};
  engine::Ref<engine::GameObject>* grey[] = {&light->topGrayLight, &light->middleGrayLight, &light->bottomGrayLight};
  for (int i = 0; i < 3; ++i) {
    // The lamps sit 0.45 apart at y 2.95, 2.5 and 2.05, which puts the middle one level with the
    // housing's centre.
    const Vector3 at{0, 2.95f - 0.45f * static_cast<float>(i), -0.27f};
    *coloured[i] = &MakeShape(scene, "Light", Shape::Sphere, at, Vector3(0.3f), colours[i], &root.transform());
    engine::GameObject& off = MakeShape(scene, "LightOff", Shape::Sphere, at, Vector3(0.3f),
                                        {0.35f, 0.35f, 0.35f, 1}, &root.transform());
    // The grey twin shares its coloured lamp's place, so one of the pair has to be inactive; the
    // grey one starts that way.
    off.SetActive(false);
    *grey[i] = &off;
  }
}

// Makes the win panel's stock of 12 coins ahead of time, each with its body and force already
// wired to its Coin, and hands the panel the point they gather at.
void BuildCoins(engine::Scene& scene, PuzzleWinPanel& panel) {
  engine::GameObject& gather = scene.CreateGameObject("CoinsGatherPoint");
  gather.SetTag(kCoinsGatherPointTag);
  auto* sphere = gather.AddComponent<engine::SphereCollider>();
  sphere->SetRadius(1.2f);
  // As a trigger the sphere reports overlaps but does not push coins away.
  sphere->SetIsTrigger(true);
  panel.gatherPoint = &gather.transform();
  for (int i = 0; i < 12; ++i) {
    // The coin shrinks from scale 1 when collected; its disc is a child.
    engine::GameObject& coin = scene.CreateGameObject("Coin");
    // Waits 50 units below the origin, out of the play area.
    coin.transform().SetPosition({0, -50, 0});
    MakeShape(scene, "CoinDisc", Shape::Cylinder, {0, 0, 0}, {0.8f, 0.08f, 0.8f}, {1, 0.8f, 0.15f, 1},
              &coin.transform());
    auto* body = coin.AddComponent<engine::Rigidbody>();
    auto* collider = coin.AddComponent<engine::SphereCollider>();
    collider->SetRadius(0.3f);
    auto* force = coin.AddComponent<engine::ConstantForce>();
    auto* c = coin.AddComponent<Coin>();
    c->coinRigidbody = body;
    c->coinConstantForce = force;
    coin.SetActive(false);
    panel.coins.push_back(c);
  }
}

}  // namespace

PuzzleLevelLayer& BuildPuzzleGame(engine::Scene& scene, std::vector<PuzzleLevel> levels) {
  PuzzleHud hud = BuildPuzzleHud(scene);
  BuildCamera(scene, hud);
  engine::GameObject& sounds = scene.CreateGameObject("PuzzleSounds");
  sounds.AddComponent<engine::AudioSource>()->playOnAwake = false;
  // clipFor is static, so this mapping serves the whole program and outlives the scene until it is
  // assigned again; the lambda captures nothing that could dangle.
  PuzzleFeedback::clipFor = [](SoundCue cue) {
    switch (cue) {
      case SoundCue::ObstacleHit: return Sound("CrateTap");
      case SoundCue::ShortHorn: return Sound("Click");
      case SoundCue::DrivingAway: return Sound("Teleport");
      case SoundCue::Finish: return Sound("Unlock");
      case SoundCue::Coin: return Sound("Coin");
      case SoundCue::Button: return Sound("Click");
    }
    return engine::AudioClipPtr{};
  };

  frontend::AddSceneServices(scene, frontend::SceneKind::FrontEnd);
  engine::GameObject& services = scene.CreateGameObject("PuzzleServices");
  services.AddComponent<AnimalEscapeAdsController>();
  // The world switcher sits on a canvas of its own above the puzzle's controls.
  engine::GameObject& worlds = MakeCanvas(scene, "WorldSwitchCanvas");
  // 15 lies above the HUD's panels at 10 and below its black fade at 20, so a fade covers the
  // switcher too.
  worlds.GetComponent<engine::Canvas>()->sortOrder = 15;
  frontend::BuildWorldSwitcher(scene, worlds, true, {1, 0}, {-120, 60});

  engine::GameObject& ground = scene.CreateGameObject(kTapAreaName);
  ground.SetTag(kFloorTag);
  // Centred at -0.16 and 0.1 thick, the box has its top at -0.11, just below the y 0 plane.
  ground.transform().SetPosition({0, -0.16f, 0});
  ground.AddComponent<engine::BoxCollider>()->SetSize({400, 0.1f, 400});
  ground.AddComponent<PuzzleTapArea>();

  engine::GameObject& levelObject = scene.CreateGameObject("LevelLayer");
  auto* layer = levelObject.AddComponent<PuzzleLevelLayer>();
  layer->levels = std::move(levels);
  layer->boardRoot = &levelObject.transform();
  layer->winPanel = hud.winPanel;
  layer->logo = hud.logo;
  layer->startPanel = hud.startPanel;
  layer->store = hud.store;
  layer->tapArea = &ground.transform();
  // The tutorial was made with the HUD, before there was a layer, so its link is set here.
  hud.tutorial->database = layer;
  BuildCoins(scene, *hud.winPanel);
  BuildTrafficLight(scene);
  return *layer;
}

void BuildAnimalEscapeScene(engine::Scene& scene) {
  PuzzleLevelLayer& layer = BuildPuzzleGame(scene, ReadPuzzleLevelFolder(DataFile("puzzle")));
  auto* controller = scene.CreateGameObject("GameController").AddComponent<GameController>();
  controller->levelDatabase = &layer;
}

}  // namespace content
