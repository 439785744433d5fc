/*
 * Casts one downward ray per offset, then eases the body towards the average height found and, if
 * asked, towards the average slope. The body is both the source of the rays and the thing moved,
 * so its position is read once at the start and written back after all rays are done.
 */
#include "game/player/grounder.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "game/core/kora_methods.h"

namespace game {

using engine::Vector3;

bool Grounder::Grounded(engine::Transform& m_Transform, float m_GroundCheckDistance,
                        float m_GroundCheckDistanceOffset, engine::LayerMask GroundMask,
                        CharacterController* /*m_CharacterController*/) const {
  Vector3 p = m_Transform.Position();
  engine::Quaternion rotation = m_Transform.Rotation();
  // Rays start the check distance above the body and reach the offset below it: with 0.2 and 0.1,
  // from 0.2 above to 0.1 below.
  float length = m_GroundCheckDistance + m_GroundCheckDistanceOffset;
  float heightSum = p.y;
  Vector3 normalSum{0, 0, 0};
  bool anyHit = false;
  for (const Vector3& offset : GroundCheckOffset) {
    Vector3 origin = p + rotation * offset + Vector3(0, m_GroundCheckDistance, 0);
    engine::RaycastHit hit;
    bool didHit = length > 0 && engine::Physics::Raycast(origin, engine::Vectors::down, hit, length, GroundMask,
                                                         engine::QueryTriggerInteraction::Ignore);
    if (didHit) {
      anyHit = true;
      normalSum += hit.normal;
      heightSum += hit.point.y;
    } else {
      // A miss counts the body's own height, which damps the glue on edges.
      heightSum += p.y;
    }
  }
  // Leaves the transform untouched. An empty offset list also ends here, so the division by its
  // size below never meets zero.
  if (!anyHit) return false;

  float dt = engine::Time::DeltaTime();
  // The body's own height is the extra sample. At height 1 with four rays, three hitting at 0.8
  // and one missing, the target is (1 + 2.4 + 1) / 5 = 0.88.
  float target = heightSum / static_cast<float>(GroundCheckOffset.size() + 1);
  p.y = KoraMethods::Damp(p.y, target, PositionSpeed, dt);
  m_Transform.SetPosition(p);

  if (HandleRotation) {
    Vector3 n = normalSum / static_cast<float>(GroundCheckOffset.size());
    // Normals that cancel out give no direction to tilt to.
    if (engine::SqrMagnitude(n) > 1e-12f) {
      engine::Quaternion tilt = engine::FromToRotation(m_Transform.Up(), n) * m_Transform.Rotation();
      m_Transform.SetRotation(engine::Slerp(m_Transform.Rotation(), tilt, dt * RotationSpeed));
    }
  }
  return true;
}

}  // namespace game
