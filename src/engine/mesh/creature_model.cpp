/*
 * Turns the numbers of a CreatureShape into a model made of painted meshes. FrameOf runs first and
 * fixes the torso height, neck base and head centre, from which the body mesh is laid out. Torso,
 * neck, head and fixed extras are merged into that one mesh, since they don't move on their own.
 * Legs and tail are built round their own origins, the hip and the tail root, so that
 * BuildCreature can attach them there as parts that swing or sway. Optional features appear when
 * their size, count or flag is set.
 */
#include "engine/mesh/creature_model.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/mesh/mesh_builder.h"

namespace engine {

namespace {

constexpr float kDeg = 0.01745329f;

struct Frame {
  float bodyY;       // height of the torso's centre
  Vector3 neckBase;  // top front of the torso
  Vector3 headCentre;
  Vector3 forward{0, 0, 1};  // where the head faces
};

Frame FrameOf(const CreatureShape& s) {
  Frame f;
  // The defaults give 0.7 + 0.7 * 0.38 = 0.966, which puts the belly at 0.616, below the top of
  // the legs, so the two overlap without a gap.
  f.bodyY = s.legs > 0 ? s.legLength + s.body.y * 0.38f : s.swimHeight;
  f.neckBase = {0, f.bodyY + s.body.y * 0.22f, s.body.z * 0.38f};
  if (s.neckLength > 0) {
    // Tilt 0 points straight up and 90 straight ahead; the default 45 gives (0, 0.707, 0.707).
    Vector3 dir(0, std::cos(s.neckTilt * kDeg), std::sin(s.neckTilt * kDeg));
    f.headCentre = f.neckBase + dir * s.neckLength + Vector3(0, s.headSize * 0.3f, s.headSize * 0.4f);
  } else {
    // Without a neck the head centre lies 0.6 of a head radius past the front of the torso, so the
    // two still overlap.
    f.headCentre = {0, f.bodyY + s.body.y * 0.1f, s.body.z * 0.5f + s.headSize * 0.6f};
  }
  return f;
}

Paint Flat(Color c) { return Paint::Plain(c); }

// `side` mirrors each ear across the YZ plane: -1 is the left, +1 the right.
void Ears(MeshBuilder& b, const CreatureShape& s, Vector3 head, const Paint& coat) {
  for (float side : {-1.0f, 1.0f}) {
    Vector3 at = head + Vector3(side * s.headSize * 0.62f, s.headSize * 0.72f, -s.headSize * 0.15f);
    switch (s.ears) {
      case EarStyle::None:
        break;
      case EarStyle::Round:
        b.Ellipsoid(at, {s.earSize, s.earSize, s.earSize * 0.4f}, coat);
        break;
      case EarStyle::Pointed: {
        const Vector2 outline[] = {{-s.earSize * 0.6f, 0}, {s.earSize * 0.6f, 0}, {0, s.earSize * 2}};
        // A turn about -Z takes up toward +X, so multiplying by `side` leans each ear outward, by
        // about 20 degrees.
        Matrix4 frame = glm::translate(Matrix4(1), at) *
                        glm::rotate(Matrix4(1), side * 0.35f, Vector3(0, 0, -1));
        b.Extrude(outline, s.earSize * 0.25f, frame, coat);
        break;
      }
      case EarStyle::Flap: {
        // Flap ears don't use `at`: they hang lower, further out and further back than the other
        // styles.
        Vector3 flap = head + Vector3(side * s.headSize * 0.95f, s.headSize * 0.1f, -s.headSize * 0.35f);
        b.Ellipsoid(flap, {s.earSize * 0.15f, s.earSize, s.earSize * 0.8f}, coat,
                    AngleAxis(side * -20, {0, 1, 0}));
        break;
      }
    }
  }
}

// A shield behind the head, two brow horns and a short nose horn, all forward.
void Frill(MeshBuilder& b, const CreatureShape& s, Vector3 h) {
  const float r = s.headSize;
  // The negative turn about X leans the top of the shield backward, away from the face.
  b.Ellipsoid(h + Vector3(0, r * 0.45f, -r * 0.55f), {s.frill, s.frill * 0.85f, r * 0.12f}, Flat(s.mane),
              AngleAxis(-35, {1, 0, 0}));
  for (float side : {-1.0f, 1.0f}) {
    Vector3 a = h + Vector3(side * r * 0.4f, r * 0.6f, r * 0.3f);
    b.Limb(a, a + Vector3(side * 0.04f, s.hornLength * 0.35f, s.hornLength), r * 0.12f, 0.01f, Flat(s.horn), 8);
  }
  Vector3 nose = h + Vector3(0, r * 0.1f, r * 0.9f + s.snoutLength);
  b.Limb(nose, nose + Vector3(0, s.hornLength * 0.35f, s.hornLength * 0.1f), r * 0.1f, 0.01f, Flat(s.horn), 8);
}

void Head(MeshBuilder& b, const CreatureShape& s, const Frame& f) {
  const Vector3 h = f.headCentre;
  const float r = s.headSize;
  b.Ellipsoid(h, {r * 0.85f, r * 0.85f, r}, s.coat);
  // A transparent muzzle colour falls back to the whole coat paint, pattern included.
  Paint muzzle = s.muzzle.a > 0 ? Flat(s.muzzle) : s.coat;
  // Needed even when the snout length is 0, because the nose is placed from this point.
  Vector3 snout = h + Vector3(0, -r * 0.25f, r * 0.7f + s.snoutLength * 0.5f);
  if (s.snoutLength > 0)
    b.Ellipsoid(snout, {r * 0.55f, r * 0.5f, s.snoutLength * 0.5f + r * 0.3f}, muzzle);
  Vector3 nose = snout + Vector3(0, r * 0.15f, s.snoutLength * 0.5f + r * 0.25f);
  b.Ellipsoid(nose, {r * 0.18f, r * 0.12f, r * 0.1f}, Flat(s.eyes), Quaternion(1, 0, 0, 0), 8, 4);
  for (float side : {-1.0f, 1.0f}) {
    Vector3 eye = h + Vector3(side * r * 0.55f, r * 0.3f, r * 0.6f);
    b.Ellipsoid(eye, Vector3(r * 0.16f), Flat({0.97f, 0.97f, 0.95f, 1}), Quaternion(1, 0, 0, 0), 8, 5);
    // The pupil reaches 0.19r ahead of the eye centre and the white only 0.16r, so the pupil shows
    // in front.
    b.Ellipsoid(eye + Vector3(side * r * 0.04f, 0, r * 0.09f), Vector3(r * 0.1f), Flat(s.eyes),
                Quaternion(1, 0, 0, 0), 8, 5);
  }
  Ears(b, s, h, s.coat);
  // The ruff ends 0.55r ahead of the head centre while the head reaches r, so the face sticks out
  // of it.
  if (s.maneSize > 0) {
    // A ruff round the face and down the neck.
    b.Ellipsoid(h + Vector3(0, r * 0.05f, -r * 0.35f), Vector3(r + s.maneSize, r + s.maneSize, r * 0.9f),
                Flat(s.mane), Quaternion(1, 0, 0, 0), 14, 9);
    b.Ellipsoid(f.neckBase + Vector3(0, r * 0.2f, 0), Vector3(r * 1.1f, r * 1.3f, r * 1.2f), Flat(s.mane));
  }
  if (s.trunkLength > 0) {
    // Down from the face, curling forward at the tip.
    Vector3 a = h + Vector3(0, -r * 0.1f, r * 0.8f);
    // Both trunk pieces have radius 0.22r at this joint, so they meet without a step. Together
    // they drop 0.95 of the trunk length.
    Vector3 m = a + Vector3(0, -s.trunkLength * 0.55f, r * 0.35f);
    Vector3 e = m + Vector3(0, -s.trunkLength * 0.4f, s.trunkLength * 0.15f);
    b.Limb(a, m, r * 0.32f, r * 0.22f, s.coat);
    b.Limb(m, e, r * 0.22f, r * 0.15f, s.coat);
  }
  if (s.tuskLength > 0)
    for (float side : {-1.0f, 1.0f}) {
      Vector3 a = h + Vector3(side * r * 0.35f, -r * 0.45f, r * 0.7f);
      b.Limb(a, a + Vector3(side * 0.05f, -s.tuskLength * 0.3f, s.tuskLength), r * 0.09f, r * 0.04f,
             Flat(s.horn), 8);
    }
  if (s.horns > 0) {
    // A single horn, or a snout longer than 0.8 of the head radius, selects nose horns. With the
    // default head, 0.28 * 0.8 = 0.224 exceeds the 0.2 snout, so two horns become a left and right
    // pair. Counts above two add no more.
    if (s.horns == 1 || s.snoutLength > r * 0.8f) {
      // Nose horns (rhino): a big one and a small one behind it.
      Vector3 a = h + Vector3(0, r * 0.2f, r * 0.9f + s.snoutLength * 0.6f);
      b.Limb(a, a + Vector3(0, s.hornLength, s.hornLength * 0.25f), r * 0.2f, 0.01f, Flat(s.horn), 8);
      if (s.horns > 1) {
        Vector3 c = a + Vector3(0, 0, -r * 0.5f);
        b.Limb(c, c + Vector3(0, s.hornLength * 0.45f, 0), r * 0.13f, 0.01f, Flat(s.horn), 8);
      }
    } else {
      for (float side : {-1.0f, 1.0f}) {
        Vector3 a = h + Vector3(side * r * 0.35f, r * 0.75f, 0);
        b.Limb(a, a + Vector3(side * s.hornLength * 0.3f, s.hornLength, -s.hornLength * 0.4f), r * 0.1f,
               0.01f, Flat(s.horn), 8);
      }
    }
  }
  // The frill brings its own three horns, sized by hornLength whatever `horns` says; setting both
  // builds both sets.
  if (s.frill > 0) Frill(b, s, h);
  if (s.ossicones)
    for (float side : {-1.0f, 1.0f}) {
      Vector3 a = h + Vector3(side * r * 0.3f, r * 0.7f, -r * 0.2f);
      Vector3 top = a + Vector3(side * 0.02f, r * 0.7f, 0);
      b.Limb(a, top, r * 0.1f, r * 0.09f, s.coat, 8);
      b.Ellipsoid(top, Vector3(r * 0.14f), Flat(s.mane), Quaternion(1, 0, 0, 0), 8, 5);
    }
}

void Fins(MeshBuilder& b, const CreatureShape& s, const Frame& f) {
  // The quarter turn below maps outline x to +Z, so the apex at negative x sweeps the fin toward
  // the tail.
  const Vector2 dorsal[] = {{-s.body.z * 0.2f, 0}, {s.body.z * 0.12f, 0}, {-s.body.z * 0.12f, s.body.y * 0.55f}};
  Matrix4 frame = glm::translate(Matrix4(1), Vector3(0, f.bodyY + s.body.y * 0.4f, 0)) *
                  glm::rotate(Matrix4(1), -1.5708f, Vector3(0, 1, 0));
  b.Extrude(dorsal, 0.03f, frame, s.coat);
  for (float side : {-1.0f, 1.0f}) {
    Vector3 at(side * s.body.x * 0.45f, f.bodyY - s.body.y * 0.2f, s.body.z * 0.15f);
    // Thin, flat ellipsoids; turning by `side` * 25 about Z raises the outer end on both sides.
    b.Ellipsoid(at + Vector3(side * s.body.x * 0.2f, -s.body.y * 0.05f, -s.body.z * 0.05f),
                {s.body.x * 0.28f, 0.02f, s.body.z * 0.1f}, s.coat, AngleAxis(side * 25, {0, 0, 1}));
  }
}

// Plates tallest mid-back, alternating sides of the spine.
void BackPlates(MeshBuilder& b, const CreatureShape& s, const Frame& f) {
  for (int i = 0; i < s.backPlates; ++i) {
    // Sampling at the middle of each slot keeps plates off the ends: five plates give t = 0.1 to
    // 0.9, so z runs from 0.32 to -0.32 of the body length, front to back.
    float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(s.backPlates);
    float z = s.body.z * (0.4f - 0.8f * t);
    float size = s.body.y * (0.25f + 0.3f * std::sin(t * 3.14159f));
    float side = (i % 2 == 0) ? -1.0f : 1.0f;
    // Height of the torso ellipse above this z, so each plate follows the curve of the back: at
    // 0.32 of the length it is 0.77 of the half height.
    float y = f.bodyY + s.body.y * 0.5f * std::sqrt(std::max(0.05f, 1 - 4 * (z / s.body.z) * (z / s.body.z)));
    const Vector2 plate[] = {{-size * 0.5f, 0}, {size * 0.5f, 0}, {0, size}};
    // Lowering the plate by 0.15 of its size sinks its base into the back, which hides the joint.
    Matrix4 frame = glm::translate(Matrix4(1), Vector3(side * s.body.x * 0.06f, y - size * 0.15f, z)) *
                    glm::rotate(Matrix4(1), -1.5708f, Vector3(0, 1, 0));
    b.Extrude(plate, 0.04f, frame, Flat(s.mane));
  }
}

ModelMeshPtr BodyMesh(const CreatureShape& s, const Frame& f) {
  MeshBuilder b(s.species + " body");
  b.Ellipsoid({0, f.bodyY, 0}, s.body * 0.5f, s.coat, Quaternion(1, 0, 0, 0), 16, 10);
  // The neck starts below and behind its base point, inside the torso, and narrows toward the
  // head.
  if (s.neckLength > 0)
    b.Limb(f.neckBase - Vector3(0, s.neckRadius, s.neckRadius * 0.5f), f.headCentre - Vector3(0, s.headSize * 0.3f, 0),
           s.neckRadius * 1.3f, s.neckRadius * 0.8f, s.coat, 12);
  Head(b, s, f);
  if (s.shell) {
    // Radius and height pairs from rim to apex in unit size. The frame scales the radius to 0.62
    // of the body width, more than the torso's own 0.5, so the shell overhangs it.
    const Vector2 dome[] = {{1.0f, 0}, {1.02f, 0.12f}, {0.9f, 0.45f}, {0.65f, 0.78f}, {0.35f, 0.95f}, {0, 1}};
    Matrix4 frame = glm::translate(Matrix4(1), Vector3(0, f.bodyY - s.body.y * 0.1f, 0)) *
                    glm::scale(Matrix4(1), Vector3(s.body.x * 0.62f, s.body.y * 0.75f, s.body.z * 0.6f));
    Paint plates{s.mane, s.coat.second, Pattern::Patches, 4.5f};
    b.Lathe(dome, frame, plates, 16);
  }
  if (s.backPlates > 0) BackPlates(b, s, f);
  if (s.fins) Fins(b, s, f);
  return b.Build();
}

// The origin is the hip, so a swing turns the leg about its top. `length` is the hip's height
// above the ground, and the foot's lowest point lies within a tenth of legRadius of it.
ModelMeshPtr LegMesh(const CreatureShape& s, float length) {
  MeshBuilder b(s.species + " leg");
  Vector3 foot(0, -length + s.legRadius, 0);
  b.Limb({0, 0, 0}, foot + Vector3(0, s.legRadius * 1.4f, 0), s.legRadius * 1.5f, s.legRadius, s.coat, 10);
  b.Ellipsoid(foot + Vector3(0, -s.legRadius * 0.2f, s.legRadius * 0.25f),
              {s.legRadius * 1.25f, s.legRadius * 0.9f, s.legRadius * 1.45f}, Flat(s.feet), Quaternion(1, 0, 0, 0), 10, 6);
  return b.Build();
}

ModelMeshPtr TailMesh(const CreatureShape& s) {
  MeshBuilder b(s.species + " tail");
  // The finned tail returns early, so tailRadius, tailDroop and tailTuft have no effect on it.
  if (s.fins) {
    // A forked fin behind the body, upright.
    const Vector2 fork[] = {{0, 0}, {-s.body.y * 0.5f, s.tailLength}, {0, s.tailLength * 0.7f},
                            {s.body.y * 0.5f, s.tailLength}};
    Matrix4 frame = glm::rotate(Matrix4(1), -1.5708f, Vector3(0, 1, 0)) *
                    glm::rotate(Matrix4(1), 1.5708f, Vector3(0, 0, 1));
    b.Limb({0, 0, 0.05f}, {0, 0, -s.tailLength * 0.4f}, s.body.y * 0.22f, s.body.y * 0.1f, s.coat, 10);
    b.Extrude(fork, 0.04f, glm::translate(Matrix4(1), Vector3(0, 0, -s.tailLength * 0.3f)) * frame *
                               glm::rotate(Matrix4(1), 3.14159f, Vector3(0, 0, 1)),
              s.coat);
    return b.Build();
  }
  // The default length 0.5 and droop 0.75 end the tail 0.375 below and 0.3 behind its root.
  Vector3 end(0, -s.tailLength * s.tailDroop, -s.tailLength * 0.6f);
  b.Limb({0, 0, 0}, end, s.tailRadius * 1.5f, s.tailRadius, s.coat, 8);
  if (s.tailTuft) b.Ellipsoid(end, Vector3(s.tailRadius * 2.4f, s.tailRadius * 3.5f, s.tailRadius * 2.4f), Flat(s.mane));
  return b.Build();
}

}  // namespace

Model BuildCreature(const CreatureShape& s) {
  Frame f = FrameOf(s);
  Model m;
  m.name = s.species;
  m.walkSpeed = s.walkSpeed;
  m.swims = s.legs == 0;
  // The default legs give 0.7 * 1.6 = 1.12; the floor takes over for legs shorter than 0.25.
  m.stride = std::max(0.4f, s.legLength * 1.6f);
  m.parts.push_back({"Body", BodyMesh(s, f)});
  if (s.legs == 2) {
    // The hip lies inside the torso, and its height doubles as the leg length so that the feet
    // come down to y = 0. Changing one without the other lifts or sinks the animal.
    float hipY = f.bodyY - s.body.y * 0.12f;
    ModelMeshPtr leg = LegMesh(s, hipY);
    const float x = s.body.x * 0.32f, z = -s.body.z * 0.08f;
    m.parts.push_back({"LegBackLeft", leg, {-x, hipY, z}, PartMotion::Swing, 0, 30});
    // Half a cycle after the left leg, so the two alternate. Both parts share one mesh.
    m.parts.push_back({"LegBackRight", leg, {x, hipY, z}, PartMotion::Swing, 3.14159f, 30});
  } else if (s.legs > 0) {
    float hipY = f.bodyY - s.body.y * 0.12f;
    ModelMeshPtr leg = LegMesh(s, hipY);
    const float x = s.body.x * 0.3f, z = s.body.z * 0.3f;
    // A trot: diagonal legs move together.
    m.parts.push_back({"LegFrontLeft", leg, {-x, hipY, z}, PartMotion::Swing, 0, 28});
    m.parts.push_back({"LegFrontRight", leg, {x, hipY, z}, PartMotion::Swing, 3.14159f, 28});
    m.parts.push_back({"LegBackLeft", leg, {-x, hipY, -z}, PartMotion::Swing, 3.14159f, 28});
    m.parts.push_back({"LegBackRight", leg, {x, hipY, -z}, PartMotion::Swing, 0, 28});
  }
  if (s.tailLength > 0) {
    // The root sits just inside the rear of the torso, which ends at 0.5 of its length, so the
    // swaying tail stays joined. A finned tail attaches at mid height, others higher up.
    Vector3 root(0, f.bodyY + (s.fins ? 0 : s.body.y * 0.2f), -s.body.z * 0.47f);
    m.parts.push_back({"Tail", TailMesh(s), root, PartMotion::Sway, 0, s.fins ? 25.0f : 18.0f});
  }
  return m;
}

}  // namespace engine
