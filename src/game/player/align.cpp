/*
 * Scene-event actions on the component's own transform, with the alignment itself left to
 * KoraMethods::Align.
 */
#include "game/player/align.h"

#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "game/core/kora_methods.h"

namespace game {

void Align::AlignTransform(engine::Transform& t) { KoraMethods::Align(transform(), t); }

void Align::UnParent() {
  transform().SetParent(nullptr);
  // With no parent left, local rotation is world rotation, so the object ends unrotated in the
  // world.
  transform().SetLocalRotation(engine::Rotations::identity);
}

}  // namespace game
