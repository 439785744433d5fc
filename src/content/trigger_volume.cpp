/*
 * Creates a child of `parent` with a box collider in trigger mode and the component that carries
 * its scripting events, returned so that the caller can attach listeners; the volume follows its
 * parent.
 */
#include "content/trigger_volume.h"

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/scripting/trigger_events.h"

namespace content {

game::TriggerEvents& MakeTriggerVolume(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                                       engine::Vector3 position, engine::Vector3 size) {
  engine::GameObject& go = scene.CreateGameObject(name, &parent.transform());
  go.transform().SetLocalPosition(position);
  auto* collider = go.AddComponent<engine::BoxCollider>();
  collider->SetSize(size);
  collider->SetIsTrigger(true);
  return *go.AddComponent<game::TriggerEvents>();
}

}  // namespace content
