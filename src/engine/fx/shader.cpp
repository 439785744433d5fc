/*
 * Forwards each global shader get and set to one PropertySet owned by a system of the current
 * world.
 */
#include "engine/fx/shader.h"

#include "engine/core/world.h"
#include "engine/fx/property_set.h"

namespace engine {

namespace {

struct ShaderGlobals : WorldSystem {
  PropertySet values;
};

// The world is looked up on each call, since a cached reference would go on pointing into an
// earlier world.
PropertySet& Globals() { return World::Get().System<ShaderGlobals>().values; }

}  // namespace

void Shader::SetGlobalFloat(PropertyId id, float value) { Globals().SetFloat(id, value); }
float Shader::GetGlobalFloat(PropertyId id) { return Globals().GetFloat(id); }
void Shader::SetGlobalColor(PropertyId id, Color value) { Globals().SetColor(id, value); }
// An unset global colour reads as transparent black, not as PropertySet's default of opaque white.
Color Shader::GetGlobalColor(PropertyId id) { return Globals().GetColor(id, {0, 0, 0, 0}); }
void Shader::SetGlobalVector(PropertyId id, Vector4 value) { Globals().SetVector(id, value); }
Vector4 Shader::GetGlobalVector(PropertyId id) { return Globals().GetVector(id); }

}  // namespace engine
