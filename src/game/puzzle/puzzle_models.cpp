/*
 * Builds the animals, obstacles and plain shapes of the game out of primitive meshes. BuildAnimal
 * and BuildObstacle give the root object the collider and the controller, and hang the visible
 * shapes below a child part, so the part can be turned or moved while the collider stays with the
 * root. Everything visible passes through BuildShape, which draws its materials from one shared
 * cache. Sizes come from the catalogue entry, with one unit to a cell, and colours from that entry
 * and the skin's tint.
 */
#include "game/puzzle/puzzle_models.h"

#include <map>
#include <tuple>

#include "engine/core/world.h"
#include "engine/fx/material.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/puzzle/movable_controller.h"
#include "game/puzzle/obstacle_controller.h"
#include "game/puzzle/piece_swipe.h"
#include "game/puzzle/puzzle_layers.h"
#include "game/puzzle/puzzle_level_layer.h"

namespace game::puzzle {

using engine::Color;
using engine::PrimitiveMesh;
using engine::Vector3;

namespace {

// Colliders sit inside the footprint by this much on each side, so neighbours
// at rest do not touch; a run closes the gap within a step.
constexpr float kColliderInset = 0.05f;

// Shapes of exactly the same colour share one material, so changing a material in place would
// recolour all of them. The cache keeps its entries for the whole run.
std::shared_ptr<engine::Material> MaterialFor(Color c) {
  static std::map<std::tuple<float, float, float, float>, std::shared_ptr<engine::Material>> cache;
  // A new colour inserts an empty pointer, which the next line fills.
  auto& m = cache[{c.r, c.g, c.b, c.a}];
  if (!m) m = engine::Material::Create("Flat", c);
  return m;
}

// Alpha stays as it is. The result is not capped, so a factor above 1 could leave the 0 to 1
// range.
Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

const Color kBlack{0.08f, 0.08f, 0.1f, 1};
const Color kWhite{0.97f, 0.97f, 0.95f, 1};

engine::GameObject& Part(engine::Transform& parent, const char* name, PrimitiveMesh mesh, Vector3 p,
                         Vector3 s, Color c) {
  return BuildShape(parent, name, static_cast<int>(mesh), p, s, c);
}

// The animal's details, in its own frame: +z forward, the body `length` long.
void Dress(engine::Transform& model, std::string_view kind, float width, float length, Color body) {
  // Half the body's length, so the nose end is at +front and the tail end at -front. A two-cell
  // animal arrives here with length 1.64 and gets front 0.82.
  const float front = length * 0.5f;
  const Color dark = Scaled(body, 0.6f);
  // One leg for each pair of signs, four in all, set 0.3 in from either end.
  for (float side : {-1.0f, 1.0f})
    for (float end : {-1.0f, 1.0f})
      Part(model, "Leg", PrimitiveMesh::Cylinder, {side * width * 0.28f, 0.2f, end * (front - 0.3f)},
           {0.16f, 0.12f, 0.16f}, dark);
  const bool big = kind == "elephant";
  const float headSize = big ? 0.9f : 0.5f;
  Part(model, "Head", PrimitiveMesh::Box, {0, big ? 0.95f : 0.85f, front - headSize * 0.35f},
                    {headSize, headSize, headSize}, body);
  for (float side : {-1.0f, 1.0f}) {
    // The head's face lies at front + 0.15 of the head's size, so at 0.16 the eyes stand just
    // clear of it and are not hidden inside.
    Part(model, "Eye", PrimitiveMesh::Sphere, {side * headSize * 0.25f, (big ? 1.1f : 0.95f), front + headSize * 0.16f},
         {0.1f, 0.1f, 0.06f}, kBlack);
    Part(model, "Ear", PrimitiveMesh::Box, {side * headSize * 0.55f, big ? 1.0f : 1.1f, front - headSize * 0.35f},
         big ? Vector3{0.12f, 0.7f, 0.6f} : Vector3{0.12f, 0.22f, 0.14f}, dark);
  }
  if (kind == "pig") {
    // A quarter turn about x lays the upright cylinder down, so its round end faces forward.
    Part(model, "Snout", PrimitiveMesh::Cylinder, {0, 0.78f, front + 0.1f}, {0.26f, 0.06f, 0.26f},
         Scaled(body, 0.85f))
        .transform()
        .SetLocalEulerAngles({90, 0, 0});
  } else if (kind == "sheep") {
    // The three tufts sit at -0.5, -0.05 and 0.4 of `front`, which leaves the head free.
    for (int i = 0; i < 3; ++i)
      Part(model, "Wool", PrimitiveMesh::Sphere, {0, 0.78f, -front * 0.5f + i * front * 0.45f},
           {width * 0.85f, 0.45f, 0.7f}, kWhite);
    // Needs the head built above. It swaps the material of this one renderer; recolouring the
    // shared material would change other shapes too.
    model.Find("Head")->gameObject().GetComponent<engine::MeshRenderer>()->SetSharedMaterial(MaterialFor(kBlack));
  } else if (kind == "cow") {
    // The torso's top is at 0.825. A plate 0.04 thick centred at 0.83 shows 0.025 above it, which
    // keeps the two surfaces from flickering.
    for (int i = 0; i < 3; ++i)
      Part(model, "Spot", PrimitiveMesh::Box, {(i % 2 ? 0.2f : -0.2f), 0.83f, -front * 0.6f + i * 0.6f},
           {0.35f, 0.04f, 0.4f}, kWhite);
    for (float side : {-1.0f, 1.0f})
      Part(model, "Horn", PrimitiveMesh::Box, {side * 0.18f, 1.15f, front - 0.2f}, {0.07f, 0.2f, 0.07f}, kWhite);
  } else if (kind == "zebra") {
    // The stripes spread over the body from -0.375 to 0.305 of its length, and are a little wider
    // than the torso so that they show at its sides.
    for (int i = 0; i < 5; ++i)
      Part(model, "Stripe", PrimitiveMesh::Box, {0, 0.83f, -front * 0.75f + i * length * 0.17f},
           {width * 0.74f, 0.04f, 0.12f}, kWhite);
  } else if (kind == "elephant") {
    Part(model, "Trunk", PrimitiveMesh::Box, {0, 0.7f, front + 0.15f}, {0.22f, 0.7f, 0.22f}, body);
  }
  Part(model, "Tail", PrimitiveMesh::Box, {0, 0.7f, -front - 0.05f}, {0.08f, 0.08f, 0.2f}, dark);
}

}  // namespace

Color Tinted(Color c, const SkinProduct& skin) {
  // A tint above 1 brightens until the channel reaches 1: 0.55 times 2 gives 1, not 1.1.
  auto m = [](float a, float b) { return std::min(1.0f, a * b); };
  return {m(c.r, skin.tint.r), m(c.g, skin.tint.g), m(c.b, skin.tint.b), c.a};
}

// Position and scale are local to the parent. The shape gets a renderer but no collider, so it
// blocks nothing by itself.
engine::GameObject& BuildShape(engine::Transform& parent, const char* name, int mesh, Vector3 position,
                               Vector3 scale, Color color) {
  engine::GameObject& go = engine::World::Get().CreateGameObject(name, &parent);
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalScale(scale);
  auto* r = go.AddComponent<engine::MeshRenderer>();
  r->mesh = static_cast<PrimitiveMesh>(mesh);
  r->SetSharedMaterial(MaterialFor(color));
  return go;
}

engine::GameObject& BuildAnimal(engine::Transform& parent, const MovableObject& kind,
                                const SkinProduct& skin, PuzzleLevelLayer& layer) {
  engine::World& world = engine::World::Get();
  engine::GameObject& root = world.CreateGameObject("Piece", &parent);
  root.SetLayer(kAnimalLayer);
  const float width = static_cast<float>(kind.Size.x), length = static_cast<float>(kind.Size.y);
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  // With gravity off and all axes frozen, neither a push nor a fall shifts an animal at rest.
  body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
  auto* box = root.AddComponent<engine::BoxCollider>();
  // An animal one cell wide gets a box 0.9 wide, which leaves 0.1 between neighbours. The box
  // spans heights 0.05 to 0.85, clear of the tiles at 0.
  box->SetSize({width - 2 * kColliderInset, 0.8f, length - 2 * kColliderInset});
  box->SetCenter({0, 0.45f, 0});

  // The wobble turns this part about the animal's middle; its model faces +z again.
  engine::GameObject& part = world.CreateGameObject("CollidablePart", &root.transform());
  part.transform().SetLocalEulerAngles({0, 90, 0});
  engine::GameObject& model = world.CreateGameObject("Model", &part.transform());
  model.transform().SetLocalEulerAngles({0, -90, 0});
  const Color color = Tinted(kind.color, skin);
  engine::GameObject& torso = Part(model.transform(), "Body", PrimitiveMesh::Box, {0, 0.55f, 0},
                                   {width * 0.72f, 0.55f, length * 0.82f}, color);
  // Dress gets the shortened torso length, not the footprint's, so that legs, head and tail meet
  // the body.
  Dress(model.transform(), kind.kind, width, length * 0.82f, color);

  auto* movable = root.AddComponent<MovableController>();
  // The speeds are copied once, at build time. A pooled animal keeps its old values after the
  // configuration changes, until its pool is rebuilt.
  movable->maxSpeed = layer.configurations.maxSpeed;
  movable->acceleration = layer.configurations.acceleration;
  // The controller is handed the torso's renderer alone, not those of the head, legs or markings.
  movable->movableRenderer = torso.GetComponent<engine::MeshRenderer>();
  movable->collidablePart = &part.transform();
  movable->level = &layer;
  root.AddComponent<PieceSwipe>()->movable = movable;
  return root;
}

engine::GameObject& BuildObstacle(engine::Transform& parent, const Obstacle& kind,
                                  const SkinProduct& skin, PuzzleLevelLayer& layer) {
  engine::World& world = engine::World::Get();
  engine::GameObject& root = world.CreateGameObject("Obstacle", &parent);
  root.SetLayer(kObstacleLayer);
  const float width = static_cast<float>(kind.Size.x), length = static_cast<float>(kind.Size.y);
  auto* box = root.AddComponent<engine::BoxCollider>();
  box->SetSize({width - 2 * kColliderInset, 1.0f, length - 2 * kColliderInset});
  box->SetCenter({0, 0.5f, 0});
  engine::GameObject& part = world.CreateGameObject("CollidablePart", &root.transform());
  const Color color = Tinted(kind.color, skin);
  auto* obstacle = root.AddComponent<ObstacleController>();
  obstacle->collidablePart = &part.transform();
  obstacle->level = &layer;
  // Any catalogue kind other than rock and hay ends up as a barrier, so a new kind needs its own
  // branch here.
  if (kind.kind == "rock") {
    Part(part.transform(), "Rock", PrimitiveMesh::Sphere, {0, 0.35f, 0}, {0.85f, 0.7f, 0.8f}, color);
    Part(part.transform(), "Pebble", PrimitiveMesh::Sphere, {0.25f, 0.15f, 0.25f}, {0.35f, 0.3f, 0.35f},
         Scaled(color, 0.8f));
  } else if (kind.kind == "hay") {
    Part(part.transform(), "Bale", PrimitiveMesh::Box, {0, 0.35f, 0}, {width * 0.9f, 0.7f, length * 0.85f}, color);
    for (float x : {-0.45f, 0.45f})
      Part(part.transform(), "Band", PrimitiveMesh::Box, {x, 0.35f, 0}, {0.06f, 0.72f, length * 0.87f},
           Scaled(color, 0.6f));
  } else {
    // A barrier: a post and an arm that rises to open and drops to close.
    Part(part.transform(), "Post", PrimitiveMesh::Cylinder, {-0.38f, 0.5f, 0}, {0.16f, 0.5f, 0.16f}, kWhite);
    // Bar and stripe hang below one arm object, so that moving the arm carries both.
    engine::GameObject& arm = world.CreateGameObject("Arm", &part.transform());
    arm.transform().SetLocalPosition({0, 0.55f, 0});
    Part(arm.transform(), "Bar", PrimitiveMesh::Box, {0, 0, 0}, {0.9f, 0.16f, 0.16f}, color);
    Part(arm.transform(), "Stripe", PrimitiveMesh::Box, {0.1f, 0, 0}, {0.18f, 0.17f, 0.17f}, kWhite);
    obstacle->isMoving = true;
    obstacle->movablePart = &arm.transform();
    // The controller needs the box itself, because a barrier changes between open and closed.
    obstacle->blockingCollider = box;
    using Step = ObstacleController::MovementData;
    // The first two steps have the arm at 1.6 and the last two at 0.55; the flag is true for the
    // low pair. The final height equals the one set at build time, so the sequence ends where it
    // began.
    obstacle->movementData = {
        Step{engine::Ease::OutQuad, 0.4f, {0, 1.6f, 0}, false},
        Step{engine::Ease::Linear, 1.6f, {0, 1.6f, 0}, false},
        Step{engine::Ease::InQuad, 0.4f, {0, 0.55f, 0}, true},
        Step{engine::Ease::Linear, 1.6f, {0, 0.55f, 0}, true},
    };
  }
  return root;
}

}  // namespace game::puzzle
