/*
 * Builds the splash as a static picture of backdrop, sun and three lines of text, with the Splash
 * component on an object of its own, apart from the canvas.
 */
#include "content/frontend/front_end_ui.h"
#include "content/frontend/frontend_scenes.h"
#include "content/frontend/scene_services.h"
#include "content/ui_kit.h"
#include "game/frontend/splash.h"

namespace content::frontend {

void BuildSplashScene(engine::Scene& scene) {
  MakeMenuCamera(scene, {0.1f, 0.35f, 0.25f, 1});
  AddSceneServices(scene, SceneKind::FrontEnd);
  scene.CreateGameObject("Splash").AddComponent<game::Splash>();
  engine::GameObject& canvas = MakeCanvas(scene, "SplashCanvas");
  // Comes before the sun and the texts, because later widgets draw over earlier ones.
  MakeBackdrop(scene, canvas, {0.12f, 0.42f, 0.3f, 1});
  MakePanel(scene, canvas, "Sun", {0.5f, 0.5f}, {0, 180}, {260, 260}, {1, 0.8f, 0.25f, 1});
  MakeLabel(scene, canvas, "Title", "ZOO KEEPER", {0.5f, 0.5f}, {0, 0}, {1000, 140}, 96);
  MakeLabel(scene, canvas, "Tagline", "Feed them, clean them, love them", {0.5f, 0.5f}, {0, -110}, {1000, 60}, 34);
  MakeLabel(scene, canvas, "Studio", "a small studio game", {0.5f, 0}, {0, 80}, {800, 50}, 26);
}

}  // namespace content::frontend
