/*
 * Creates the objects care stations are assembled from and looks up what they report to. The
 * makers parent each object under the station, the HUD canvas or a given object and return it, so
 * the caller can add to it or hide it. The lookups accept an empty zoo reference and answer -1 or
 * null.
 */
#include "content/zoo/stations/care_station_parts.h"

#include "engine/core/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/ui_rect.h"
#include "game/zoo/game_progress_manager.h"

namespace content::zoo {

using engine::GameObject;

GameObject& MakeStationRoot(StationContext& context, const std::string& name) {
  GameObject& root = context.scene.CreateGameObject(name, &context.root.transform());
  root.transform().SetLocalPosition(context.at);
  return root;
}

GameObject& MakeStationPad(StationContext& context, GameObject& root, engine::Color color) {
  return MakeShape(context.scene, "Pad", Shape::Cylinder, {0, 0, 0}, {2, 0.1f, 2}, color, &root.transform());
}

GameObject& MakeControlsLayer(StationContext& context, const std::string& name) {
  GameObject& layer = context.scene.CreateGameObject(name, &context.layers.Canvas().transform());
  context.layers.Put(layer, HudLayer::Hud);
  layer.AddComponent<engine::UiRect>()->Stretch();
  return layer;
}

GameObject& MakeFloatingIcon(engine::Scene& scene, GameObject& parent, const std::string& name, float height,
                             engine::Color color, Shape shape) {
  GameObject& icon = scene.CreateGameObject(name, &parent.transform());
  icon.transform().SetLocalPosition({0, height, 0});
  // Two crossed boards, so the sign faces the keeper from every side.
  for (float yaw : {0.0f, 90.0f}) {
    GameObject& face = scene.CreateGameObject("Face", &icon.transform());
    face.transform().SetLocalEulerAngles({0, yaw, 0});
    MakeShape(scene, "Board", Shape::Box, {0, 0, 0}, {1.1f, 1.1f, 0.12f}, {1, 1, 1, 1}, &face.transform());
    // The board reaches 0.06 to each side of its middle and a box symbol spans 0.05 to 0.15, so
    // the symbol stands out on both faces.
    for (float side : {-0.1f, 0.1f})
      MakeShape(scene, "Symbol", shape, {0, 0, side}, {0.7f, 0.7f, 0.1f}, color, &face.transform());
  }
  auto* bob = icon.AddComponent<engine::TweenAnimation>();
  bob->animationType = engine::TweenAnimationType::LocalMove;
  // The target is a local position, so it repeats the height: an icon at 3.2 swings between 3.2
  // and 3.5, 1.2 seconds each way, without end.
  bob->endValueV3 = {0, height + 0.3f, 0};
  bob->duration = 1.2f;
  bob->loops = -1;
  bob->loopType = engine::LoopType::Yoyo;
  return icon;
}

// Matches by identity, and also answers -1 when the enclosure is not in the list.
int EnclosureNumber(const engine::Ref<game::GameProgressManager>& zoo, const game::AnimalEnlosureObjects* enclosure) {
  if (!zoo) return -1;
  const auto& list = zoo->AnimalEnlosureObjects;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].Get() == enclosure) return static_cast<int>(i);
  return -1;
}

game::RandomTaskAssigner* ZooQuests(const engine::Ref<game::GameProgressManager>& zoo) {
  return zoo ? zoo->RTA.Get() : nullptr;
}

}  // namespace content::zoo
