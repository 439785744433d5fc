/*
 * Picks a colour from the position and normal alone, with no stored state, so equal inputs give
 * equal colours on any part. Spots and patches both come from distances to scattered cell points,
 * and the belly tint is laid over whichever pattern was chosen.
 */
#include "engine/mesh/paint.h"

#include <cmath>

namespace engine {

namespace {

float Hash(int x, int y, int z) {
  // Unsigned arithmetic wraps, so negative cells hash as well as positive ones. The low 16 bits
  // become a value from 0 to 1.
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
               static_cast<unsigned>(z) * 2147483647u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// Distance to the nearest and second-nearest jittered cell point.
Vector2 CellDistances(Vector3 p) {
  Vector3 cell = glm::floor(p);
  // Starts above any distance the 27 cells searched can give, which stays below 3.5.
  float first = 9, second = 9;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dz = -1; dz <= 1; ++dz) {
        int x = static_cast<int>(cell.x) + dx, y = static_cast<int>(cell.y) + dy,
            z = static_cast<int>(cell.z) + dz;
        Vector3 point = Vector3(x, y, z) + Vector3(Hash(x, y, z), Hash(y, z, x), Hash(z, x, y));
        float d = glm::length(p - point);
        if (d < first) {
          second = first;
          first = d;
        } else if (d < second) {
          second = d;
        }
      }
  return {first, second};
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

Color PaintAt(const Paint& paint, Vector3 position, Vector3 normal) {
  Color c = paint.base;
  Vector3 p = position * paint.scale;
  switch (paint.pattern) {
    case Pattern::Solid:
      break;
    case Pattern::Stripes: {
      // Bands across the body and round the legs (height counts too), bent a
      // little so they read as hide rather than paint.
      float wave = std::sin((p.z + p.y * 0.6f) * 3.1f + std::sin(p.y * 1.3f + p.x) * 0.8f);
      if (wave > 0.25f) c = paint.second;
      break;
    }
    case Pattern::Spots:
      if (CellDistances(p).x < 0.32f) c = paint.second;
      break;
    case Pattern::Patches: {
      Vector2 d = CellDistances(p);
      // The two distances are nearly equal midway between points: 0.50 and 0.58 differ by 0.08, so
      // that spot is seam.
      if (d.y - d.x < 0.12f) c = paint.second;
      break;
    }
  }
  // The tint starts where the normal dips below -0.35 and is complete near -0.68; at -0.5 it is 45
  // percent.
  if (paint.belly.a > 0 && normal.y < -0.35f) c = Mix(c, paint.belly, std::min(1.0f, (-normal.y - 0.35f) * 3));
  c.a = 1;
  return c;
}

}  // namespace engine
