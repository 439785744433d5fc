/*
 * Each species is a set of measurements and colours for BuildCreature, written as a function that
 * returns a CreatureShape, some starting from another species and changing what differs.
 * AllSpecies gathers them into one list, which Table builds once and keeps for the life of the
 * program. FindSpecies searches that list, and SpeciesModel turns the shape it finds into a mesh
 * on first request, adjusts it for a female, and serves the stored model from then on.
 */
#include "content/models/species_models.h"

#include <map>
#include <memory>

namespace content {

namespace {

using engine::Color;
using engine::CreatureShape;
using engine::EarStyle;
using engine::Paint;
using engine::Pattern;

// Tiger starts from this shape, so a change to the body, legs or head here changes the tiger too.
CreatureShape Lion() {
  CreatureShape s;
  s.species = "Lion";
  s.coat = {{0.86f, 0.64f, 0.32f, 1}};
  s.coat.belly = {0.95f, 0.85f, 0.65f, 1};
  s.body = {0.62f, 0.62f, 1.55f};
  s.legLength = 0.6f;
  s.legRadius = 0.085f;
  s.neckLength = 0.18f;
  s.neckTilt = 55;
  s.headSize = 0.26f;
  s.snoutLength = 0.16f;
  s.muzzle = {0.96f, 0.86f, 0.68f, 1};
  s.earSize = 0.07f;
  s.tailLength = 0.85f;
  s.tailTuft = true;
  s.maneSize = 0.16f;
  s.mane = {0.55f, 0.3f, 0.12f, 1};
  s.feet = {0.78f, 0.58f, 0.3f, 1};
  return s;
}

// A lion with stripes: the mane and tail tuft have to be switched off again, while the build, neck
// and tail length stay the lion's.
CreatureShape Tiger() {
  CreatureShape s = Lion();
  s.species = "Tiger";
  s.coat = {{0.95f, 0.55f, 0.15f, 1}, {0.1f, 0.08f, 0.06f, 1}, Pattern::Stripes, 7, {0.96f, 0.93f, 0.85f, 1}};
  s.maneSize = 0;
  s.tailTuft = false;
  s.muzzle = {0.97f, 0.95f, 0.9f, 1};
  // Read after the coat is replaced; placed earlier, it would take the lion's colour.
  s.feet = s.coat.base;
  return s;
}

CreatureShape Zebra() {
  CreatureShape s;
  s.species = "Zebra";
  s.coat = {{0.97f, 0.97f, 0.95f, 1}, {0.08f, 0.08f, 0.09f, 1}, Pattern::Stripes, 9};
  s.body = {0.6f, 0.72f, 1.5f};
  s.legLength = 0.85f;
  s.legRadius = 0.07f;
  s.neckLength = 0.55f;
  s.neckTilt = 35;
  s.neckRadius = 0.13f;
  s.headSize = 0.2f;
  s.snoutLength = 0.35f;
  s.muzzle = {0.15f, 0.14f, 0.14f, 1};
  s.ears = EarStyle::Pointed;
  s.earSize = 0.08f;
  s.tailLength = 0.6f;
  s.tailTuft = true;
  s.maneSize = 0;
  s.mane = {0.1f, 0.1f, 0.1f, 1};
  s.feet = {0.12f, 0.12f, 0.12f, 1};
  s.walkSpeed = 1.6f;
  return s;
}

CreatureShape Giraffe() {
  CreatureShape s;
  s.species = "Giraffe";
  s.coat = {{0.97f, 0.88f, 0.62f, 1}, {0.98f, 0.94f, 0.82f, 1}, Pattern::Patches, 5};
  s.coat.base = {0.78f, 0.46f, 0.18f, 1};
  s.body = {0.65f, 0.8f, 1.5f};
  s.legLength = 1.5f;
  s.legRadius = 0.075f;
  s.neckLength = 1.7f;
  s.neckTilt = 18;
  s.neckRadius = 0.12f;
  s.headSize = 0.19f;
  s.snoutLength = 0.3f;
  s.ears = EarStyle::Pointed;
  s.earSize = 0.07f;
  s.ossicones = true;
  s.mane = {0.35f, 0.2f, 0.1f, 1};
  s.tailLength = 0.8f;
  s.tailTuft = true;
  s.feet = {0.3f, 0.22f, 0.15f, 1};
  s.walkSpeed = 1.8f;
  return s;
}

CreatureShape Elephant() {
  CreatureShape s;
  s.species = "Elephant";
  s.coat = {{0.58f, 0.58f, 0.62f, 1}};
  s.body = {1.4f, 1.45f, 2.3f};
  s.legLength = 1.0f;
  s.legRadius = 0.2f;
  s.neckLength = 0;
  s.headSize = 0.52f;
  s.snoutLength = 0;
  s.ears = EarStyle::Flap;
  s.earSize = 0.55f;
  s.trunkLength = 1.1f;
  s.tuskLength = 0.45f;
  s.tailLength = 0.6f;
  s.tailTuft = true;
  s.mane = {0.3f, 0.3f, 0.32f, 1};
  s.feet = {0.68f, 0.66f, 0.64f, 1};
  s.walkSpeed = 1.2f;
  return s;
}

CreatureShape Rhino() {
  CreatureShape s;
  s.species = "Rhino";
  s.coat = {{0.55f, 0.53f, 0.5f, 1}};
  s.body = {1.0f, 1.0f, 2.0f};
  s.legLength = 0.55f;
  s.legRadius = 0.16f;
  s.neckLength = 0.15f;
  s.neckTilt = 75;
  s.neckRadius = 0.3f;
  s.headSize = 0.33f;
  s.snoutLength = 0.4f;
  s.ears = EarStyle::Pointed;
  s.earSize = 0.09f;
  s.horns = 2;
  s.hornLength = 0.4f;
  s.horn = {0.75f, 0.72f, 0.65f, 1};
  s.tailLength = 0.35f;
  s.feet = {0.42f, 0.4f, 0.38f, 1};
  return s;
}

CreatureShape Bear() {
  CreatureShape s;
  s.species = "Bear";
  s.coat = {{0.4f, 0.25f, 0.14f, 1}};
  s.body = {0.95f, 0.95f, 1.6f};
  s.legLength = 0.5f;
  s.legRadius = 0.15f;
  s.neckLength = 0.15f;
  s.neckTilt = 65;
  s.neckRadius = 0.25f;
  s.headSize = 0.32f;
  s.snoutLength = 0.2f;
  s.muzzle = {0.6f, 0.45f, 0.3f, 1};
  s.earSize = 0.09f;
  s.tailLength = 0.12f;
  s.tailRadius = 0.06f;
  s.feet = {0.3f, 0.18f, 0.1f, 1};
  return s;
}

CreatureShape Turtle() {
  CreatureShape s;
  s.species = "Turtle";
  s.coat = {{0.55f, 0.65f, 0.4f, 1}, {0.95f, 0.85f, 0.5f, 1}};
  s.body = {0.8f, 0.35f, 1.0f};
  s.legLength = 0.2f;
  s.legRadius = 0.08f;
  s.neckLength = 0.18f;
  s.neckTilt = 70;
  s.neckRadius = 0.07f;
  s.headSize = 0.12f;
  s.snoutLength = 0.05f;
  s.ears = EarStyle::None;
  s.shell = true;
  s.mane = {0.35f, 0.45f, 0.2f, 1};  // the shell's plates
  s.tailLength = 0.15f;
  s.feet = s.coat.base;
  s.walkSpeed = 0.4f;
  return s;
}

CreatureShape Fish(const char* name, Color base, Color second, Pattern pattern, float length) {
  CreatureShape s;
  s.species = name;
  s.coat = {base, second, pattern, 6};
  s.coat.belly = {0.95f, 0.95f, 0.9f, 1};
  s.body = {length * 0.3f, length * 0.45f, length};
  s.legs = 0;
  s.legLength = 0;
  s.neckLength = 0;
  s.headSize = 0;
  s.ears = EarStyle::None;
  s.fins = true;
  s.tailLength = length * 0.45f;
  s.swimHeight = 1.2f;
  s.walkSpeed = 1;
  return s;
}

CreatureShape Dolphin() {
  CreatureShape s = Fish("Dolphin", {0.5f, 0.6f, 0.72f, 1}, {0.5f, 0.6f, 0.72f, 1}, Pattern::Solid, 2.0f);
  s.body = {0.5f, 0.55f, 2.0f};
  return s;
}

CreatureShape Trex() {
  CreatureShape s;
  s.species = "Trex";
  s.coat = {{0.42f, 0.45f, 0.3f, 1}, {0.3f, 0.32f, 0.2f, 1}, Pattern::Stripes, 5, {0.8f, 0.75f, 0.6f, 1}};
  s.legs = 2;
  s.body = {0.95f, 1.05f, 2.3f};
  s.legLength = 1.4f;
  s.legRadius = 0.2f;
  s.neckLength = 0.45f;
  s.neckTilt = 40;
  s.neckRadius = 0.3f;
  s.headSize = 0.5f;
  s.snoutLength = 0.55f;
  s.muzzle = {0.4f, 0.42f, 0.28f, 1};
  s.ears = EarStyle::None;
  s.tailLength = 2.4f;
  s.tailRadius = 0.18f;
  s.tailDroop = 0.3f;
  s.feet = {0.25f, 0.24f, 0.18f, 1};
  s.walkSpeed = 1.6f;
  return s;
}

// Starts from the Trex and keeps its two legs, neck tilt, tail droop, missing ears and foot
// colour, so edits to those there reach the raptor as well.
CreatureShape Raptor() {
  CreatureShape s = Trex();
  s.species = "Raptor";
  s.coat = {{0.55f, 0.5f, 0.35f, 1}, {0.3f, 0.22f, 0.15f, 1}, Pattern::Stripes, 8, {0.85f, 0.8f, 0.65f, 1}};
  s.body = {0.4f, 0.45f, 1.1f};
  s.legLength = 0.7f;
  s.legRadius = 0.08f;
  s.neckLength = 0.35f;
  s.neckRadius = 0.1f;
  s.headSize = 0.18f;
  s.snoutLength = 0.25f;
  // Follows the new coat, so it has to come after it.
  s.muzzle = s.coat.base;
  s.tailLength = 1.2f;
  s.tailRadius = 0.07f;
  s.walkSpeed = 2.2f;
  return s;
}

CreatureShape Brachiosaurus() {
  CreatureShape s;
  s.species = "Brachiosaurus";
  s.coat = {{0.55f, 0.6f, 0.55f, 1}, {0.45f, 0.5f, 0.45f, 1}, Pattern::Patches, 4, {0.75f, 0.78f, 0.7f, 1}};
  s.body = {1.4f, 1.5f, 2.8f};
  s.legLength = 1.8f;
  s.legRadius = 0.24f;
  s.neckLength = 3.2f;
  s.neckTilt = 22;
  s.neckRadius = 0.26f;
  s.headSize = 0.3f;
  s.snoutLength = 0.25f;
  s.ears = EarStyle::None;
  s.tailLength = 2.4f;
  s.tailRadius = 0.2f;
  s.tailDroop = 0.45f;
  s.feet = {0.4f, 0.42f, 0.38f, 1};
  s.walkSpeed = 1.0f;
  return s;
}

CreatureShape Triceratops() {
  CreatureShape s;
  s.species = "Triceratops";
  s.coat = {{0.6f, 0.45f, 0.3f, 1}};
  s.coat.belly = {0.8f, 0.7f, 0.55f, 1};
  s.body = {1.3f, 1.2f, 2.4f};
  s.legLength = 0.8f;
  s.legRadius = 0.22f;
  s.neckLength = 0.2f;
  s.neckTilt = 75;
  s.neckRadius = 0.4f;
  s.headSize = 0.45f;
  s.snoutLength = 0.35f;
  s.ears = EarStyle::None;
  s.frill = 0.75f;
  s.mane = {0.75f, 0.4f, 0.2f, 1};  // the frill
  s.hornLength = 0.75f;
  s.tailLength = 1.3f;
  s.tailRadius = 0.15f;
  s.tailDroop = 0.45f;
  s.feet = {0.35f, 0.28f, 0.2f, 1};
  s.walkSpeed = 1.2f;
  return s;
}

CreatureShape Stegosaurus() {
  CreatureShape s;
  s.species = "Stegosaurus";
  s.coat = {{0.5f, 0.55f, 0.35f, 1}, {0.4f, 0.45f, 0.28f, 1}, Pattern::Spots, 6, {0.8f, 0.78f, 0.6f, 1}};
  s.body = {1.1f, 1.25f, 2.6f};
  s.legLength = 0.85f;
  s.legRadius = 0.2f;
  s.neckLength = 0.35f;
  s.neckTilt = 80;
  s.neckRadius = 0.2f;
  s.headSize = 0.22f;
  s.snoutLength = 0.2f;
  s.ears = EarStyle::None;
  s.backPlates = 9;
  s.mane = {0.8f, 0.35f, 0.2f, 1};  // the plates
  s.tailLength = 1.7f;
  s.tailRadius = 0.14f;
  s.tailDroop = 0.35f;
  s.feet = {0.3f, 0.3f, 0.22f, 1};
  s.walkSpeed = 1.1f;
  return s;
}

// Nearly as wide and high as it is long, where Fish would give 0.21 by 0.315 by 0.7; the tail is
// cut from 0.315 to 0.22.
CreatureShape Pufferfish() {
  CreatureShape s = Fish("Pufferfish", {0.9f, 0.8f, 0.35f, 1}, {0.35f, 0.3f, 0.15f, 1}, Pattern::Spots, 0.7f);
  s.body = {0.6f, 0.6f, 0.7f};
  s.tailLength = 0.22f;
  return s;
}

// Flattened from 0.42 by 0.63 to 1.5 by 0.2, with the tail stretched from 0.63 to 1.2 and the swim
// height halved.
CreatureShape Stingray() {
  CreatureShape s = Fish("Stingray", {0.45f, 0.4f, 0.35f, 1}, {0.3f, 0.26f, 0.22f, 1}, Pattern::Spots, 1.4f);
  s.body = {1.5f, 0.2f, 1.4f};
  s.tailLength = 1.2f;
  s.swimHeight = 0.6f;
  return s;
}

// A species can be found only if it is listed here. The order is the one SpeciesNames returns, and
// names must differ, because the search stops at the first match.
std::vector<CreatureShape> AllSpecies() {
  return {Lion(), Tiger(), Zebra(), Giraffe(), Elephant(), Rhino(), Bear(), Turtle(),
          Fish("Clownfish", {1.0f, 0.5f, 0.1f, 1}, {0.98f, 0.98f, 0.98f, 1}, Pattern::Stripes, 0.6f),
          Fish("Shark", {0.45f, 0.5f, 0.58f, 1}, {0.45f, 0.5f, 0.58f, 1}, Pattern::Solid, 2.6f),
          Dolphin(), Trex(), Raptor(), Brachiosaurus(), Triceratops(), Stegosaurus(),
          Fish("Angelfish", {0.95f, 0.9f, 0.4f, 1}, {0.15f, 0.15f, 0.2f, 1}, Pattern::Stripes, 0.5f),
          Pufferfish(), Stingray()};
}

const std::vector<CreatureShape>& Table() {
  // Built on the first call and never changed afterwards, so the pointers FindSpecies gives out
  // stay valid.
  static const std::vector<CreatureShape> table = AllSpecies();
  return table;
}

}  // namespace

// The match is exact, capitals included: "Trex" is found, "trex" gives null.
const CreatureShape* FindSpecies(std::string_view name) {
  for (const CreatureShape& s : Table())
    if (s.species == name) return &s;
  return nullptr;
}

std::vector<std::string> SpeciesNames() {
  std::vector<std::string> names;
  for (const CreatureShape& s : Table()) names.push_back(s.species);
  return names;
}

const engine::Model* SpeciesModel(std::string_view name, bool female) {
  // The sex is part of the key, so male and female are built and kept separately, even for a
  // species where they look alike.
  static std::map<std::pair<std::string, bool>, std::unique_ptr<engine::Model>> built;
  std::pair<std::string, bool> key{std::string(name), female};
  auto it = built.find(key);
  if (it != built.end()) return it->second.get();
  const CreatureShape* found = FindSpecies(name);
  // An unknown name is not stored, so callers must be ready for null each time they ask.
  if (!found) return nullptr;
  // Works on a copy, because the table's entry also serves the male.
  CreatureShape shape = *found;
  // The lioness loses her mane, and a female elephant's tusks go from 0.45 to 0.18.
  if (female) {
    shape.maneSize = 0;
    shape.tuskLength *= 0.4f;
  }
  auto model = std::make_unique<engine::Model>(engine::BuildCreature(shape));
  // The map keeps ownership; callers borrow the pointer and must not delete it.
  return built.emplace(std::move(key), std::move(model)).first->second.get();
}

}  // namespace content
