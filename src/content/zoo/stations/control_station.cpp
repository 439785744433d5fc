#include "content/zoo/stations/station_builders.h"
#include "content/zoo/stations/station_parts.h"
#include "content/zoo/stations/treatment.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/scripting/event_triggers.h"

namespace content::zoo {

// Where the keeper takes control of an animal, under a lock of its own. The
// station is a spot holding the lock and the blue pad; whenever the spot
// shows, the stored state picks one of them, so a locked station shows its
// lock (also after the purchase that first hid it) and never its pad too.
void BuildControlStation(StationContext& context) {
  engine::GameObject& spot = context.scene.CreateGameObject("AnimalControlStation", &context.root.transform());
  spot.transform().SetLocalPosition(context.at);
  StationContext inside{context.scene,  spot,        context.enclosure, context.enclosureSpec, context.station,
                        {0, 0, 0},      context.shared, context.zoo,     context.story,         context.layers};
  engine::GameObject& pad = MakePad(inside, "ControlPad", {0.25f, 0.45f, 0.9f, 1});
  const engine::Ref<engine::GameObject> padRef(&pad);
  engine::GameObject& lock = BuildStationLock(inside, "AnimalControlLock", [padRef](game::AnimalEnlosureObjects& e) {
    e.UnlockAnimalControlStation();
    engine::SetActive(padRef, true);
  });
  const std::string key = game::keys::AnimalControlUnlocked(context.enclosure.AnimalName());
  spot.AddComponent<game::EventTriggers>()->EnabledEvent.AddListener(
      [key, padRef, lockRef = engine::Ref<engine::GameObject>(&lock)] {
        const bool unlocked = engine::PreferenceStore::Current().GetInt(key) == 1;
        engine::SetActive(padRef, unlocked);
        engine::SetActive(lockRef, !unlocked);
      });
  BuildTreatment(inside, spot, pad);
  context.enclosure.AnimalControlStation = &spot;
  context.enclosure.AnimalControlLock = &lock;
}

}  // namespace content::zoo
