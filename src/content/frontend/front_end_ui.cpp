/*
 * Assembles screen pieces from the panel, label and button helpers and hands back the objects a
 * caller needs for its own wiring. The camera and backdrop are live at once, while the loading
 * screen and notices are filled with content first and then switched off, so a caller only has to
 * activate the returned object.
 */
#include "content/frontend/front_end_ui.h"

#include "content/ui_kit.h"
#include "engine/camera/camera.h"
#include "engine/core/object_actions.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace content::frontend {

using engine::GameObject;

GameObject& MakeMenuCamera(engine::Scene& scene, engine::Color background) {
  GameObject& go = scene.CreateGameObject("Main Camera");
  go.SetTag("MainCamera");
  go.transform().SetPosition({0, 1, -10});
  go.AddComponent<engine::Camera>()->backgroundColor = background;
  return go;
}

GameObject& MakeBackdrop(engine::Scene& scene, GameObject& canvas, engine::Color color) {
  GameObject& go = scene.CreateGameObject("Backdrop", &canvas.transform());
  go.AddComponent<engine::UiRect>()->Stretch();
  auto* image = go.AddComponent<engine::Image>();
  image->color = color;
  // The image stretches over the whole canvas, so it must not catch pointer hits itself.
  image->raycastTarget = false;
  return go;
}

LoadingParts MakeLoadingScreen(engine::Scene& scene, GameObject& canvas) {
  GameObject& screen = scene.CreateGameObject("Loading", &canvas.transform());
  screen.AddComponent<engine::UiRect>()->Stretch();
  screen.AddComponent<engine::Image>()->color = {0.05f, 0.08f, 0.1f, 1};
  engine::Text& label = MakeLabel(scene, screen, "LoadingText", "LOADING...", {0.5f, 0.5f}, {0, 60}, {600, 80}, 44);
  MakePanel(scene, screen, "LoadingBarBack", {0.5f, 0.5f}, {0, -30}, {720, 44}, {0.2f, 0.25f, 0.3f, 1});
  // Built after its backing and on the same centre, so 700x28 inside 720x44 leaves a rim of 10
  // units at the sides and 8 above and below.
  GameObject& bar = MakePanel(scene, screen, "LoadingSlider", {0.5f, 0.5f}, {0, -30}, {700, 28}, {0.95f, 0.7f, 0.15f, 1});
  auto* fill = bar.GetComponent<engine::Image>();
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Horizontal;
  // Starts empty; the caller moves the bar through the returned `fill`.
  fill->SetFillAmount(0);
  screen.SetActive(false);
  return {&screen, fill, &label};
}

GameObject& MakeNotice(engine::Scene& scene, GameObject& canvas, const std::string& name, const std::string& title,
                       const std::string& text) {
  GameObject& panel = MakePanel(scene, canvas, name, {0.5f, 0.5f}, {0, 0}, {760, 380}, {0.1f, 0.12f, 0.16f, 0.97f});
  MakeLabel(scene, panel, name + "Title", title, {0.5f, 1}, {0, -60}, {720, 70}, 38);
  MakeLabel(scene, panel, name + "Text", text, {0.5f, 0.5f}, {0, 10}, {720, 120}, 26);
  // Child names grow from `name`: "RateusPanel" gives "RateusPanelTitle", "RateusPanelText" and
  // "RateusPanelClose".
  MakeButton(scene, panel, name + "Close", "OK", {0.5f, 0}, {0, 70}, {200, 80})
      .onClick.AddListener(engine::HideObject(&panel));
  panel.SetActive(false);
  return panel;
}

}  // namespace content::frontend
