/*
 * Looks are filled in as plain values: the keeper's from fixed colours, a visitor's from a small
 * number generator started by the seed, so the same seed gives the same person each time.
 */
#include "content/models/people_looks.h"

#include <array>

namespace content {

using engine::Color;
using engine::HairStyle;
using engine::HatStyle;
using engine::PersonLook;

PersonLook KeeperLook(bool female, std::string_view outfit) {
  PersonLook l;
  l.hairStyle = female ? HairStyle::Ponytail : HairStyle::Short;
  l.hair = female ? Color{0.55f, 0.3f, 0.12f, 1} : Color{0.22f, 0.14f, 0.08f, 1};
  // An outfit name other than this exact one gets the uniform, which leaves the shoes and backpack
  // at PersonLook's defaults.
  if (outfit == "Safari") {
    l.shirt = {0.82f, 0.74f, 0.52f, 1};
    l.trousers = {0.45f, 0.4f, 0.28f, 1};
    l.hat = HatStyle::SunHat;
    l.hatColor = {0.9f, 0.82f, 0.6f, 1};
    l.backpack = true;
    l.backpackColor = {0.45f, 0.3f, 0.15f, 1};
    l.shoes = {0.35f, 0.22f, 0.12f, 1};
  } else {
    // The zoo's green uniform and cap.
    l.shirt = {0.2f, 0.55f, 0.3f, 1};
    l.trousers = {0.25f, 0.3f, 0.4f, 1};
    l.hat = HatStyle::Cap;
    l.hatColor = {0.15f, 0.45f, 0.22f, 1};
  }
  return l;
}

PersonLook VisitorLook(unsigned seed) {
  static constexpr std::array<Color, 4> kSkins = {
      Color{0.96f, 0.8f, 0.66f, 1}, {0.85f, 0.64f, 0.47f, 1}, {0.6f, 0.42f, 0.3f, 1}, {0.38f, 0.26f, 0.18f, 1}};
  static constexpr std::array<Color, 4> kHair = {
      Color{0.1f, 0.08f, 0.06f, 1}, {0.45f, 0.28f, 0.12f, 1}, {0.85f, 0.7f, 0.4f, 1}, {0.6f, 0.6f, 0.6f, 1}};
  static constexpr std::array<Color, 8> kClothes = {
      Color{0.85f, 0.25f, 0.25f, 1}, {0.25f, 0.45f, 0.85f, 1}, {0.95f, 0.8f, 0.25f, 1}, {0.55f, 0.3f, 0.7f, 1},
      {0.2f, 0.7f, 0.65f, 1},        {0.95f, 0.55f, 0.2f, 1},  {0.9f, 0.9f, 0.9f, 1},   {0.3f, 0.3f, 0.35f, 1}};
  // Unsigned overflow wraps, as the mixing needs. Seed 0 starts at 12345, and its first pick gives
  // 54236 % 4 = 0, the first skin.
  unsigned h = seed * 2654435761u + 12345u;
  auto pick = [&h](unsigned n) {
    h = h * 1103515245u + 12345u;
    // The low bits of such a generator repeat quickly, so the upper ones are used.
    return (h >> 16) % n;
  };
  // Each pick advances h, so adding or reordering one changes all the later features of existing
  // visitors.
  PersonLook l;
  l.skin = kSkins[pick(4)];
  l.hair = kHair[pick(4)];
  l.hairStyle = static_cast<HairStyle>(pick(4));
  l.shirt = kClothes[pick(8)];
  l.trousers = kClothes[pick(8)];
  l.skirt = pick(4) == 0;
  // About one visitor in three wears a hat, cast from 1 to 3.
  l.hat = pick(3) == 0 ? static_cast<HatStyle>(1 + pick(3)) : HatStyle::None;
  l.hatColor = kClothes[pick(8)];
  l.glasses = pick(4) == 0;
  l.backpack = pick(5) == 0;
  l.backpackColor = kClothes[pick(8)];
  return l;
}

}  // namespace content
