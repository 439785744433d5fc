/*
 * Start fills a box centred on this object with fish taken at random from the templates, and
 * Update swims each toward its own random target, choosing a new one on arrival. Validation and
 * Usable apply matching limits to the list, count and size: the first reports faults, the second
 * keeps Start from spawning on bad data. The fish hold their targets; this object holds only
 * references to them.
 */
#include "game/ai/fish_school.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"

namespace game {

using engine::Vector3;

namespace {

// NaN fails ordinary comparisons and infinity passes a test for above zero, so both need an
// explicit check.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

bool FishAI::ValidateSceneData(engine::Scene& scene) const {
  const std::string who = "FishAI '" + gameObject().Name() + "' ";
  bool sound = true;
  // Records a fault without returning, so a single run reports all of them.
  auto refuse = [&](const std::string& what) {
    scene.ReportDataError(who + what);
    sound = false;
  };
  if (Fishes.empty()) refuse("has no fish templates (Fishes)");
  for (const engine::Prefab& fish : Fishes)
    if (!fish.build) refuse("has a fish template '" + fish.name + "' that builds nothing");
  if (!std::isfinite(Quantity) || Quantity < 0) refuse("has Quantity " + std::to_string(Quantity) + ", not a count");
  if (!Finite(Size) || Size.x <= 0 || Size.y <= 0 || Size.z <= 0) refuse("has a Size with no volume");
  return sound;
}

// Does not look at the templates' build functions; Start checks those one by one as it draws them.
bool FishAI::Usable() const {
  return !Fishes.empty() && std::isfinite(Quantity) && Quantity >= 0 && Finite(Size) && Size.x > 0 && Size.y > 0 &&
         Size.z > 0;
}

Vector3 FishAI::RandomPointInBox() const {
  // Half extents on each side of the centre: a Size.x of 10 gives offsets from -5 to 5. The box
  // follows this object's position but not its rotation.
  Vector3 half = Size * 0.5f;
  return transform().Position() + Vector3(engine::Random::Range(-half.x, half.x), engine::Random::Range(-half.y, half.y),
                                          engine::Random::Range(-half.z, half.z));
}

bool FishAI::InBox(Vector3 point, float slack) const {
  Vector3 d = point - transform().Position();
  // Slack widens every side: a size of 10 with slack 1 accepts points up to 6 from the centre on
  // that axis.
  Vector3 half = Size * 0.5f + Vector3(slack);
  return std::abs(d.x) <= half.x && std::abs(d.y) <= half.y && std::abs(d.z) <= half.z;
}

void FishAI::Start() {
  // Refused data spawns nothing rather than a school stuck in a flat box.
  if (!Usable()) return;
  // Quantity is a float compared with a whole index, so 2.5 spawns 3 fish and 0 spawns none.
  for (int i = 0; static_cast<float>(i) < Quantity; ++i) {
    const engine::Prefab& fish = Fishes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Fishes.size())))];
    // The draw still uses up its turn, so an empty template leaves the school smaller.
    if (!fish.build) continue;
    engine::GameObject& spawned =
        gameObject().world().Instantiate(fish, RandomPointInBox(), engine::Quaternion(1, 0, 0, 0), &transform());
    FishAgent* agent = spawned.GetComponent<FishAgent>();
    // A template may bring its own FishAgent with its settings; one is added only when it is
    // lacking.
    if (!agent) agent = spawned.AddComponent<FishAgent>();
    agent->CurrentTarget = RandomPointInBox();
    spawnedAgents.emplace_back(agent);
  }
}

void FishAI::Update() {
  const float dt = engine::Time::DeltaTime();
  for (const engine::Ref<FishAgent>& ref : spawnedAgents) {
    FishAgent* fish = ref.Get();
    // A fish may be destroyed while the school lives on; its entry stays in the list and is passed
    // over.
    if (!fish) continue;
    engine::Transform& body = fish->transform();
    Vector3 at = engine::MoveTowards(body.Position(), fish->CurrentTarget, fish->MovementSpeed * dt);
    body.SetPosition(at);
    Vector3 ahead = fish->CurrentTarget - at;
    // No turn when practically at the target, where no direction is left. Otherwise dt is the
    // blend factor, so a 0.02 second frame covers 2 percent of the remaining turn.
    if (engine::Magnitude(ahead) > 1e-5f)
      body.SetRotation(engine::Slerp(body.Rotation(), engine::LookRotation(ahead), dt));
    // Arrival is judged from the position after this frame's step, so the next frame already heads
    // for the new target.
    if (engine::Distance(at, fish->CurrentTarget) <= fish->StopingDistance) fish->CurrentTarget = RandomPointInBox();
  }
}

}  // namespace game
