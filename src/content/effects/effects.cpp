/*
 * Builds short-lived visual feedback in a scene: particle bursts described by tables of layers,
 * dust that follows a pair of feet, and text that floats above a world point. SpawnEffect looks up
 * an effect's layers, gives each one a particle system, and adds a component that destroys the
 * object when it is done. Floating text likewise removes itself, so callers should not count on
 * the returned object lasting; dust has no such component and stays with its parent.
 */
#include "content/effects/effects.h"

#include <algorithm>
#include <span>

#include "content/ui_kit.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/fx/particle_system.h"
#include "engine/math/rotation.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;

// Removes its effect once every particle under it has gone.
class EffectLifetime : public engine::Component {
 public:
  // Looks for a system on its own object, so the root has to carry one. An effect without layers
  // has none there and is destroyed at the first update.
  void Update() override {
    auto* system = GetComponent<ParticleSystem>();
    if (!system || !system->IsAlive()) engine::World::Get().Destroy(gameObject());
  }
};

struct Layer {
  Color color;
  int count;
  float speed;
  float size;
  float lifetime;
  float gravity;
  float spread;  // degrees off straight up
};

ParticleSystem& AddLayer(GameObject& go, const Layer& l) {
  auto* p = go.AddComponent<ParticleSystem>();
  p->main.duration = 0.1f;
  p->main.loop = false;
  p->main.startLifetime = l.lifetime;
  p->main.startSpeed = l.speed;
  p->main.startSize = l.size;
  p->main.startColor = l.color;
  p->main.gravityModifier = l.gravity;
  // Particles already in flight keep their own path if the holder moves.
  p->main.simulationSpace = engine::ParticleSimulationSpace::World;
  p->emission.rateOverTime = 0;
  // The whole layer leaves at time 0 in one burst; with the rate at 0 and looping off, nothing
  // follows it.
  p->emission.bursts = {{0, l.count}};
  p->shape.angle = l.spread;
  p->shape.radius = 0.3f;
  // It began playing as it was added, before it had its burst: start over.
  p->Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
  p->Play(false);
  return *p;
}

// The tables are static because the returned span points into them and must outlive the call. Rows
// follow the field order of Layer: the first purchase row is 30 particles at speed 5, size 0.18,
// living 0.9 s, with gravity 0.8 and a 40 degree spread. An unknown value gives an empty span.
std::span<const Layer> LayersOf(Effect effect) {
  static const Layer purchase[] = {{{1, 0.85f, 0.2f, 1}, 30, 5, 0.18f, 0.9f, 0.8f, 40},
                                   {{1, 1, 0.7f, 1}, 16, 3, 0.12f, 1.1f, 0.4f, 60}};
  static const Layer unlock[] = {{{0.4f, 0.9f, 1, 1}, 24, 6, 0.2f, 1.0f, 0.6f, 70},
                                 {{1, 1, 1, 1}, 20, 4, 0.14f, 1.2f, 0.3f, 85},
                                 {{1, 0.8f, 0.3f, 1}, 16, 7, 0.16f, 0.8f, 0.9f, 30}};
  static const Layer confetti[] = {{{0.95f, 0.25f, 0.3f, 1}, 18, 7, 0.16f, 2.2f, 0.35f, 35},
                                   {{0.25f, 0.6f, 1, 1}, 18, 6.5f, 0.16f, 2.2f, 0.35f, 40},
                                   {{1, 0.85f, 0.2f, 1}, 18, 7.5f, 0.16f, 2.2f, 0.35f, 30},
                                   {{0.3f, 0.85f, 0.4f, 1}, 18, 6, 0.16f, 2.2f, 0.35f, 45},
                                   {{0.8f, 0.4f, 0.9f, 1}, 18, 7, 0.16f, 2.2f, 0.35f, 38}};
  static const Layer teleport[] = {{{0.4f, 0.8f, 1, 1}, 40, 4, 0.2f, 0.8f, -0.1f, 8},
                                   {{0.85f, 0.95f, 1, 1}, 24, 2.5f, 0.14f, 1.0f, -0.1f, 20}};
  static const Layer water[] = {{{0.45f, 0.7f, 1, 0.9f}, 36, 4, 0.12f, 0.8f, 1.0f, 25}};
  switch (effect) {
    case Effect::Purchase: return purchase;
    case Effect::Unlock: return unlock;
    case Effect::Confetti: return confetti;
    case Effect::Teleport: return teleport;
    case Effect::Water: return water;
  }
  return {};
}

const char* NameOf(Effect effect) {
  switch (effect) {
    case Effect::Purchase: return "PurchaseEffect";
    case Effect::Unlock: return "UnlockEffect";
    case Effect::Confetti: return "ConfettiEffect";
    case Effect::Teleport: return "TeleportEffect";
    case Effect::Water: return "WaterEffect";
  }
  return "Effect";
}

// Rises and fades, kept over its world point on the screen.
class FloatingText : public engine::Component {
 public:
  // The world point the text starts from; it climbs one unit above it over its life.
  Vector3 at{0, 0, 0};
  engine::Ref<engine::Text> label;
  float age = 0;
  static constexpr float kSeconds = 1.4f;

  void LateUpdate() override {
    // Unscaled time, so the text still runs out when game time is slowed or stopped.
    age += engine::Time::UnscaledDeltaTime();
    engine::Camera* camera = engine::Camera::Main();
    if (age >= kSeconds || !camera || !label) {
      engine::World::Get().Destroy(gameObject());
      return;
    }
    float t = age / kSeconds;
    Vector3 v = camera->WorldToViewportPoint(at + Vector3(0, t, 0));
    // Both anchors collapse onto the viewport point, which pins the label there whatever the
    // canvas size.
    if (auto* rect = GetComponent<engine::UiRect>()) rect->anchorMin = rect->anchorMax = {v.x, v.y};
    // Opaque for the first two thirds, then fading: at t = 0.9 alpha is 0.3. A point behind the
    // camera still projects somewhere, so z decides whether the text shows.
    label->color.a = v.z > 0 ? std::min(1.0f, (1 - t) * 3) : 0;
  }
};

}  // namespace

GameObject& SpawnEffect(engine::Scene& scene, Effect effect, Vector3 position) {
  GameObject& root = scene.CreateGameObject(NameOf(effect));
  root.transform().SetPosition(position);
  // Particles leave along local +Z: point it up.
  root.transform().SetRotation(engine::Euler({-90, 0, 0}));
  bool first = true;
  for (const Layer& layer : LayersOf(effect)) {
    // The first layer sits on the root itself, where EffectLifetime looks for it. The others
    // become children and take over the root's position and upward turn.
    GameObject& holder = first ? root : scene.CreateGameObject("Layer", &root.transform());
    AddLayer(holder, layer);
    first = false;
  }
  root.AddComponent<EffectLifetime>();
  return root;
}

GameObject& AttachDust(engine::Scene& scene, GameObject& feet) {
  GameObject& dust = scene.CreateGameObject("Dust", &feet.transform());
  dust.transform().SetLocalPosition({0, 0.05f, -0.15f});
  // Tilts the spray up and backwards, away from the way the feet face.
  dust.transform().SetLocalRotation(engine::Euler({-60, 180, 0}));
  auto* p = dust.AddComponent<ParticleSystem>();
  p->main.loop = true;
  p->main.duration = 1;
  p->main.startLifetime = 0.6f;
  p->main.startSpeed = 0.8f;
  p->main.startSize = 0.16f;
  p->main.startColor = {0.78f, 0.7f, 0.55f, 0.6f};
  p->main.gravityModifier = -0.05f;
  p->main.simulationSpace = engine::ParticleSimulationSpace::World;
  p->main.maxParticles = 60;
  p->emission.rateOverTime = 0;
  // Dust comes from movement alone: 4 units walked give 10 puffs, and standing still gives none.
  p->emission.rateOverDistance = 2.5f;
  p->shape.angle = 35;
  p->shape.radius = 0.15f;
  return dust;
}

GameObject& SpawnFloatingText(engine::Scene& scene, GameObject& canvas, const std::string& text,
                              const std::string& icon, Vector3 position) {
  engine::Text& label = MakeLabel(scene, canvas, "FloatingText", text, {0.5f, 0.5f}, {0, 0}, {240, 50}, 34);
  label.icon = icon;
  // Starts transparent, so nothing shows before the first LateUpdate has placed the label over its
  // point.
  label.color = {1, 0.95f, 0.4f, 0};
  // Keeps the passing text from catching clicks meant for what lies under it.
  label.raycastTarget = false;
  auto* floating = label.gameObject().AddComponent<FloatingText>();
  floating->at = position;
  floating->label = &label;
  return label.gameObject();
}

}  // namespace content
