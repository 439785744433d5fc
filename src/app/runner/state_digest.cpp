/*
 * Writes the preferences and the active object tree as text, then hashes that text byte by byte,
 * so two digests that differ can be traced by comparing their texts. Entries, scenes and children
 * are taken in the order they are handed over, so a changed order changes the digest too.
 */
#include "app/runner/state_digest.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"

namespace app {

namespace {

// Rounded so float noise below a centimetre does not split equal replays.
std::string Rounded(float v) {
  char text[32];
  float r = std::round(v * 100) / 100;
  // Small negatives round to negative zero, which would print as -0.00; this way -0.004 and 0.004
  // both give 0.00.
  std::snprintf(text, sizeof text, "%.2f", r == 0 ? 0.0f : r);
  return text;
}

void DescribeObject(const engine::GameObject& object, const std::string& path, std::string& out) {
  // Returning here skips the children too, since nothing below an inactive object is active in the
  // hierarchy.
  if (!object.ActiveInHierarchy()) return;
  std::string name = path.empty() ? object.Name() : path + "/" + object.Name();
  engine::Vector3 p = object.transform().Position();
  out += "object " + name + " " + Rounded(p.x) + " " + Rounded(p.y) + " " + Rounded(p.z) + "\n";
  for (const engine::Transform* child : object.transform().Children())
    DescribeObject(child->gameObject(), name, out);
}

}  // namespace

std::string DescribeState(engine::World& world) {
  std::string out;
  for (const engine::PreferenceEntry& e : engine::PreferenceStore::Current().Entries())
    out += "pref " + e.key + " " + std::to_string(static_cast<int>(e.type)) + " " + e.value + "\n";
  for (const auto& scene : world.Scenes().LoadedScenes()) {
    out += "scene " + scene->Name() + "\n";
    for (const engine::GameObject* root : scene->RootObjects()) DescribeObject(*root, "", out);
  }
  return out;
}

std::uint64_t DigestState(engine::World& world) {
  // FNV-1a: stable across runs and builds, unlike std::hash.
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : DescribeState(world)) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string FormatDigest(std::uint64_t digest) {
  char text[24];
  // Padded with zeros to 16 digits, so small values print at the same length.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
  return text;
}

}  // namespace app
