/*
 * Creates UI objects in code and returns references, so the caller can go on configuring them.
 * Panels and labels get their rectangle through Place, while a canvas stretches instead. A button
 * is a panel with a centred label inside it. The tween helpers work on objects that already exist,
 * and the pop-in notice is AddTween with changed settings plus a delayed hide.
 */
#include "content/ui_kit.h"

#include "engine/core/object_actions.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/scripting/event_triggers.h"

namespace content {

using engine::GameObject;
using engine::Vector2;

namespace {
engine::UiRect& Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size) {
  auto* rect = go.AddComponent<engine::UiRect>();
  rect->Place(anchor, position, size);
  return *rect;
}
}  // namespace

GameObject& MakeCanvas(engine::Scene& scene, const std::string& name) {
  GameObject& go = scene.CreateGameObject(name);
  go.AddComponent<engine::Canvas>();
  go.AddComponent<engine::UiRect>()->Stretch();
  return go;
}

GameObject& MakePanel(engine::Scene& scene, GameObject& parent, const std::string& name,
                      Vector2 anchor, Vector2 position, Vector2 size, engine::Color color) {
  GameObject& go = scene.CreateGameObject(name, &parent.transform());
  Place(go, anchor, position, size);
  go.AddComponent<engine::Image>()->color = color;
  return go;
}

engine::Text& MakeLabel(engine::Scene& scene, GameObject& parent, const std::string& name,
                        const std::string& text, Vector2 anchor, Vector2 position, Vector2 size,
                        float fontSize) {
  GameObject& go = scene.CreateGameObject(name, &parent.transform());
  Place(go, anchor, position, size);
  auto* label = go.AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  return *label;
}

engine::Button& MakeButton(engine::Scene& scene, GameObject& parent, const std::string& name,
                           const std::string& caption, Vector2 anchor, Vector2 position,
                           Vector2 size) {
  GameObject& go = MakePanel(scene, parent, name, anchor, position, size, {0.95f, 0.62f, 0.15f, 1});
  // The caption is a child as large as the button and named after it: "NextButton" gets
  // "NextButtonLabel".
  MakeLabel(scene, go, name + "Label", caption, {0.5f, 0.5f}, {0, 0}, size, 22);
  return *go.AddComponent<engine::Button>();
}

engine::TweenAnimation& AddTween(GameObject& go, const char* id, engine::TweenAnimationType type, engine::Vector3 end,
                                 float duration) {
  auto* tween = go.AddComponent<engine::TweenAnimation>();
  tween->id = id;
  tween->animationType = type;
  tween->endValueV3 = end;
  tween->duration = duration;
  // A caller that wants the tween to start by itself must set this afterwards, as MakePopInNotice
  // does.
  tween->autoPlay = false;
  tween->ignoreTimeScale = true;
  return *tween;
}

void MakePopInNotice(GameObject& panel, const char* id, float seconds) {
  // With isFrom set, the vector is the starting scale and not the end: the panel grows from 0.6 to
  // its own scale in 0.3 seconds.
  auto& pop = AddTween(panel, id, engine::TweenAnimationType::Scale, {0.6f, 0.6f, 1}, 0.3f);
  pop.isFrom = true;
  pop.autoPlay = true;
  auto* hide = panel.AddComponent<game::EventTriggersDelay>();
  hide->EnableDelay = seconds;
  hide->EnabledEvent.AddListener(engine::HideObject(&panel));
}

}  // namespace content
