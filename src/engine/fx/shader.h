// Shader: the global shader values every material sees ("PlayerHeight"), kept
// per world so a new world (a test, a restart) starts clean. PropertyToID
// interns a property name once.
#pragma once

#include "engine/fx/property_id.h"
#include "engine/math/vector.h"

namespace engine {

class Shader {
 public:
  static PropertyId PropertyToID(std::string_view name) { return PropertyId(name); }

  static void SetGlobalFloat(PropertyId id, float value);
  static float GetGlobalFloat(PropertyId id);
  static void SetGlobalColor(PropertyId id, Color value);
  static Color GetGlobalColor(PropertyId id);
  static void SetGlobalVector(PropertyId id, Vector4 value);
  static Vector4 GetGlobalVector(PropertyId id);
};

}  // namespace engine
