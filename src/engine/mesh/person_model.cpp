/*
 * Assembles a person from simple shapes as a chain of jointed parts, and builds clothes that fit
 * over the same body. Trunk and head meshes are modelled in the space of the whole body and then
 * moved to their pivots by About, while limb meshes are modelled around their joint from the
 * start. BuildPerson lists the parts with parents ahead of children, as AttachModel needs.
 * Garments go through Clothes, which draws in body space and asks Pieces for a builder, so the
 * same drawing code yields either one mesh or one per body part.
 */
#include "engine/mesh/person_model.h"

#include <deque>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/rotation.h"
#include "engine/mesh/mesh_builder.h"

namespace engine {

namespace {

// Body heights with the ground near 0, shared by the body and its clothes. Some heights are
// written out where they are used, such as the chest pivot at 1.3 and the watch at 0.92, and do
// not follow a change here.
constexpr float kHipY = 0.88f;
constexpr float kShoulderY = 1.4f;
constexpr float kHeadY = 1.64f;
constexpr float kHead = 0.17f;

Paint Flat(Color c) { return Paint::Plain(c); }
// The identity rotation, with w first; it is passed where only the slice and ring counts after it
// need setting.
const Quaternion kNone(1, 0, 0, 0);

// Works in body space with +Z as the front, so it has to run before HeadMesh moves the result to
// the neck.
void Face(MeshBuilder& b, const PersonLook& l) {
  const Vector3 h(0, kHeadY, 0);
  for (float side : {-1.0f, 1.0f}) {
    Vector3 eye = h + Vector3(side * 0.058f, 0.02f, kHead * 0.88f);
    b.Ellipsoid(eye, {0.03f, 0.036f, 0.02f}, Flat({0.98f, 0.98f, 0.98f, 1}), kNone, 8, 5);
    // The iris reaches 0.026 ahead of the eye's centre and the white only 0.02, so the iris shows
    // in front.
    b.Ellipsoid(eye + Vector3(0, -0.004f, 0.014f), {0.018f, 0.022f, 0.012f}, Flat(l.eyes), kNone, 8, 5);
    b.Ellipsoid(h + Vector3(side * 0.06f, 0.07f, kHead * 0.9f), {0.035f, 0.008f, 0.01f}, Flat(l.hair), kNone, 6, 3);
    // The profile never reaches radius 0, which leaves the rim open in the middle. The quarter
    // turn about X points the ring's axis forward.
    if (l.glasses)
      b.Lathe(std::initializer_list<Vector2>{{0.034f, -0.004f}, {0.04f, 0}, {0.034f, 0.004f}},
              glm::translate(Matrix4(1), eye + Vector3(0, 0, 0.02f)) *
                  glm::rotate(Matrix4(1), 1.5708f, Vector3(1, 0, 0)),
              Flat({0.1f, 0.1f, 0.12f, 1}), 10);
  }
  b.Ellipsoid(h + Vector3(0, -0.03f, kHead * 0.98f), {0.025f, 0.035f, 0.03f}, Flat(Shade(l.skin, 0.92f)), kNone, 8, 5);
  // A smile: a thin dark crescent low on the face.
  b.Ellipsoid(h + Vector3(0, -0.085f, kHead * 0.86f), {0.05f, 0.014f, 0.02f}, Flat({0.55f, 0.2f, 0.2f, 1}), kNone, 8, 4);
  // The ears are centred 0.17 out while the head is about 0.16 wide on each side, so roughly half
  // of each one shows.
  for (float side : {-1.0f, 1.0f})
    b.Ellipsoid(h + Vector3(side * kHead, 0, 0), {0.03f, 0.045f, 0.035f}, Flat(l.skin), kNone, 6, 4);
}

void Hair(MeshBuilder& b, const PersonLook& l) {
  const Vector3 h(0, kHeadY, 0);
  if (l.hairStyle == HairStyle::Bald) return;
  // A cap of hair over the top and back of the head.
  b.Ellipsoid(h + Vector3(0, 0.035f, -0.025f), {kHead * 1.06f, kHead * 0.98f, kHead * 1.02f}, Flat(l.hair), kNone, 12, 8);
  // Long hair and the ponytail are added to the cap above, not used in place of it.
  if (l.hairStyle == HairStyle::Long)
    b.Ellipsoid(h + Vector3(0, -0.1f, -0.07f), {kHead * 1.05f, kHead * 1.2f, kHead * 0.7f}, Flat(l.hair));
  if (l.hairStyle == HairStyle::Ponytail)
    b.Limb(h + Vector3(0, 0.05f, -kHead * 0.95f), h + Vector3(0, -0.2f, -kHead * 1.4f), 0.05f, 0.03f, Flat(l.hair), 8);
}

void Hat(MeshBuilder& b, const PersonLook& l) {
  // Hats sit from about 1.73 up, a little over halfway from the head's centre to its crown.
  const Vector3 top(0, kHeadY + kHead * 0.55f, 0);
  Paint paint = Flat(l.hatColor);
  switch (l.hat) {
    case HatStyle::None:
      break;
    case HatStyle::Cap:
      b.Ellipsoid(top + Vector3(0, 0, -0.01f), {kHead * 1.1f, kHead * 0.6f, kHead * 1.12f}, paint, kNone, 12, 6);
      // The peak is a nearly flat ellipsoid pushed forward until it stands out past the forehead.
      b.Ellipsoid(top + Vector3(0, -0.02f, kHead * 1.05f), {kHead * 0.8f, 0.015f, kHead * 0.6f}, paint, kNone, 10, 3);
      break;
    case HatStyle::SunHat:
      // The profile starts at the brim's edge, runs in to the crown and closes at the top; the
      // underside stays open for the head.
      b.Lathe(std::initializer_list<Vector2>{{0.3f, -0.01f}, {0.31f, 0.005f}, {0.16f, 0.02f}, {0.15f, 0.12f}, {0, 0.14f}},
              glm::translate(Matrix4(1), top + Vector3(0, -0.02f, 0)), paint, 16);
      break;
    case HatStyle::Beanie:
      b.Ellipsoid(top + Vector3(0, 0.01f, -0.01f), {kHead * 1.12f, kHead * 0.8f, kHead * 1.12f}, paint, kNone, 12, 6);
      b.Ellipsoid(top + Vector3(0, kHead * 0.8f, -0.01f), Vector3(0.04f), Flat({0.95f, 0.95f, 0.95f, 1}), kNone, 8, 4);
      break;
  }
}

// A mesh built in the model's space, moved so that `pivot` is its origin:
// each part turns about its own joint.
ModelMeshPtr About(const ModelMeshPtr& mesh, Vector3 pivot) {
  // Works on a copy, because the mesh passed in is const and may be shared.
  auto moved = std::make_shared<ModelMesh>(*mesh);
  for (ModelVertex& v : moved->vertices) v.position -= pivot;
  // A shift leaves the extents and normals as they were, so only the centre of the bounds follows
  // the vertices.
  moved->bounds.center -= pivot;
  return moved;
}

ModelMeshPtr PelvisMesh(const PersonLook& l, const std::string& name, Vector3 pivot) {
  MeshBuilder b(name + " hips");
  if (l.skirt)
    b.Lathe(std::initializer_list<Vector2>{{0.17f, kHipY + 0.06f}, {0.24f, kHipY - 0.2f}, {0, kHipY - 0.22f}},
            Matrix4(1), Flat(l.trousers), 14);
  else
    b.Ellipsoid({0, kHipY, 0}, {0.17f, 0.1f, 0.13f}, Flat(l.trousers));
  return About(b.Build(), pivot);
}

// Covers the whole trunk from hips to shoulders and turns about the spine's pivot; the Chest part
// above it has no mesh of its own.
ModelMeshPtr TorsoMesh(const PersonLook& l, const std::string& name, Vector3 pivot) {
  MeshBuilder b(name + " torso");
  // Torso from hips to shoulders, a little wider at the chest.
  b.Lathe(std::initializer_list<Vector2>{{0, kHipY - 0.06f}, {0.15f, kHipY - 0.04f}, {0.17f, kHipY + 0.08f},
                                          {0.16f, 1.18f}, {0.19f, 1.32f}, {0.16f, kShoulderY + 0.02f},
                                          {0.06f, kShoulderY + 0.06f}, {0, kShoulderY + 0.07f}},
          glm::scale(Matrix4(1), Vector3(1, 1, 0.72f)), Flat(l.shirt), 14);
  // The backpack and its straps belong to the torso mesh, so they lean with the spine.
  if (l.backpack) {
    b.Ellipsoid({0, 1.2f, -0.2f}, {0.15f, 0.18f, 0.09f}, Flat(l.backpackColor));
    for (float side : {-1.0f, 1.0f})
      b.Limb({side * 0.1f, kShoulderY - 0.02f, -0.05f}, {side * 0.11f, 1.12f, 0.11f}, 0.018f, 0.018f,
             Flat(Shade(l.backpackColor, 0.7f)), 6);
  }
  return About(b.Build(), pivot);
}

ModelMeshPtr NeckMesh(const PersonLook& l, const std::string& name, Vector3 pivot) {
  MeshBuilder b(name + " neck");
  // Ends at about 1.54, the height BuildPerson uses as the head's pivot, so the head turns where
  // the neck stops.
  b.Limb({0, kShoulderY, 0}, {0, kHeadY - kHead * 0.6f, 0}, 0.055f, 0.05f, Flat(l.skin), 8);
  return About(b.Build(), pivot);
}

// Face, hair and hat go into the same mesh as the skull, so turning the one Head part carries them
// all.
ModelMeshPtr HeadMesh(const PersonLook& l, const std::string& name, Vector3 pivot) {
  MeshBuilder b(name + " head");
  b.Ellipsoid({0, kHeadY, 0}, {kHead * 0.95f, kHead * 1.05f, kHead}, Flat(l.skin), kNone, 14, 10);
  Face(b, l);
  Hair(b, l);
  Hat(b, l);
  return About(b.Build(), pivot);
}

// The arm's joints from the shoulder, on the given side.
struct ArmJoints {
  Vector3 elbow, wrist;
};
// Both joints are measured from the shoulder. The forearm is therefore wrist minus elbow, which is
// (0.01, -0.24, 0.03) on the right.
ArmJoints Arm(float side) { return {{side * 0.04f, -0.26f, 0.01f}, {side * 0.05f, -0.5f, 0.04f}}; }

// Starts at the shoulder as its own origin, so it needs no call to About.
ModelMeshPtr UpperArmMesh(const PersonLook& l, float side, const std::string& name) {
  MeshBuilder b(name + " upper arm");
  b.Limb({0, 0, 0}, Arm(side).elbow, 0.058f, 0.048f, Flat(l.shirt), 8);
  return b.Build();
}

ModelMeshPtr ForearmMesh(const PersonLook& l, float side, const std::string& name) {
  MeshBuilder b(name + " forearm");
  b.Limb({0, 0, 0}, Arm(side).wrist - Arm(side).elbow, 0.045f, 0.038f, Flat(l.skin), 8);
  return b.Build();
}

// A hand with a thumb, from the wrist.
ModelMeshPtr HandMesh(const PersonLook& l, float side, const std::string& name) {
  MeshBuilder b(name + " hand");
  b.Ellipsoid({0, -0.05f, 0.005f}, {0.04f, 0.06f, 0.05f}, Flat(l.skin), kNone, 8, 6);
  // The thumb is set towards the body and forward, hence the negated side.
  b.Ellipsoid({-side * 0.025f, -0.03f, 0.04f}, {0.016f, 0.03f, 0.016f}, Flat(l.skin), kNone, 6, 4);
  return b.Build();
}

// Knee and ankle are offsets from the hip. The ankle lies 0.81 below it, which puts it 0.07 above
// the ground.
const Vector3 kKnee(0, -0.42f, 0.02f);
const Vector3 kAnkle(0, -kHipY + 0.07f, 0);

ModelMeshPtr ThighMesh(const PersonLook& l, const std::string& name) {
  MeshBuilder b(name + " thigh");
  // Under a skirt the legs are bare, so they take the skin colour; ShinMesh makes the same choice.
  b.Limb({0, 0, 0}, kKnee, 0.078f, 0.06f, l.skirt ? Flat(l.skin) : Flat(l.trousers), 8);
  return b.Build();
}

ModelMeshPtr ShinMesh(const PersonLook& l, const std::string& name) {
  MeshBuilder b(name + " shin");
  b.Limb({0, 0, 0}, kAnkle - kKnee, 0.058f, 0.045f, l.skirt ? Flat(l.skin) : Flat(l.trousers), 8);
  return b.Build();
}

ModelMeshPtr ShoeMesh(const PersonLook& l, const std::string& name) {
  MeshBuilder b(name + " shoe");
  // The shoe hangs from the ankle and reaches forward; its sole ends 0.08 below the joint, about
  // at ground level.
  b.Ellipsoid({0, -0.035f, 0.05f}, {0.06f, 0.045f, 0.11f}, Flat(l.shoes), kNone, 10, 6);
  return b.Build();
}

constexpr float kPi = 3.14159f;

void AddLimbs(Model& m, const PersonLook& look, const std::string& name) {
  // Leg meshes are the same on both sides and are shared, while the arm meshes depend on the side
  // and are built for each.
  ModelMeshPtr thigh = ThighMesh(look, name), shin = ShinMesh(look, name), shoe = ShoeMesh(look, name);
  for (float side : {-1.0f, 1.0f}) {
    const std::string s = side < 0 ? "Left" : "Right";
    // Legs swing in turn; each arm swings against the leg on its side.
    const Vector3 hip(side * 0.085f, kHipY, 0);
    // Phases of 0 and pi put the two legs at opposite ends of the swing.
    m.parts.push_back({s + "UpperLeg", thigh, hip, PartMotion::Swing, side < 0 ? 0 : kPi, 30, "Hips"});
    // Pivots are given in body space even for chained parts; AttachModel makes them relative to
    // the parent. Each limb is pushed from the root outward so that the parent already exists.
    m.parts.push_back({s + "LowerLeg", shin, hip + kKnee, PartMotion::Joint, 0, 0, s + "UpperLeg"});
    m.parts.push_back({s + "Foot", shoe, hip + kAnkle, PartMotion::Joint, 0, 0, s + "LowerLeg"});
    const Vector3 shoulder(side * 0.21f, kShoulderY - 0.04f, 0);
    m.parts.push_back({s + "UpperArm", UpperArmMesh(look, side, name), shoulder, PartMotion::Swing,
                       side < 0 ? kPi : 0, 25, "Chest"});
    m.parts.push_back({s + "LowerArm", ForearmMesh(look, side, name), shoulder + Arm(side).elbow,
                       PartMotion::Joint, 0, 0, s + "UpperArm"});
    m.parts.push_back({s + "Hand", HandMesh(look, side, name), shoulder + Arm(side).wrist, PartMotion::Joint, 0,
                       0, s + "LowerArm"});
  }
}

}  // namespace

// A chain of parts named after the humanoid bones (hips, spine, chest, neck,
// head; upper and lower arm, hand; upper and lower leg, foot), so that body
// IK can bend the limbs and turn the head.
namespace {

// Where each piece of a garment goes: one builder for the whole garment, or
// one per body part, each moved into its part's pivot space.
class Pieces {
 public:
  explicit Pieces(bool split) : split_(split), whole_("Wearable") {}
  // When not split, every name leads to the one whole builder. When split, a part's builder is
  // made the first time it is asked for and found again by name afterwards.
  MeshBuilder& On(const char* part) {
    if (!split_) return whole_;
    for (auto& [name, builder] : parts_)
      if (name == part) return builder;
    parts_.emplace_back(part, MeshBuilder(std::string("Wearable ") + part));
    // Set before the builder is handed out, since shapes added earlier would not be shifted.
    parts_.back().second.SetOrigin(PivotOf(part));
    return parts_.back().second;
  }
  MeshBuilder& Whole() { return whole_; }
  std::deque<std::pair<std::string, MeshBuilder>>& Parts() { return parts_; }

 private:
  // These must equal the hip and shoulder pivots in AddLimbs, or a garment would turn about a
  // different point than the limb it covers. Other names, Body among them, stay in body space.
  static Vector3 PivotOf(const std::string& part) {
    if (part == "LegLeft") return {-0.085f, kHipY, 0};
    if (part == "LegRight") return {0.085f, kHipY, 0};
    if (part == "ArmLeft") return {-0.21f, kShoulderY - 0.04f, 0};
    if (part == "ArmRight") return {0.21f, kShoulderY - 0.04f, 0};
    return {0, 0, 0};
  }
  bool split_;
  MeshBuilder whole_;
  // A deque: a builder handed out stays put while others are added.
  std::deque<std::pair<std::string, MeshBuilder>> parts_;
};

// Anything but "Leg" is taken as an arm.
const char* Side(const char* limb, float side) {
  bool left = side < 0;
  if (std::string(limb) == "Leg") return left ? "LegLeft" : "LegRight";
  return left ? "ArmLeft" : "ArmRight";
}

// Coordinates are body space whichever mode Pieces is in. Sizes are slightly larger than the
// body's own, so the cloth lies outside the skin.
void Clothes(Pieces& pieces, Wearable w, Color c) {
  // Asked for up front, so a split garment that covers only limbs, such as sneakers, still lists a
  // Body part, with an empty mesh.
  MeshBuilder& b = pieces.On("Body");
  Paint paint = Flat(c);
  // A scratch look that lets the hair and hat cases reuse the functions that draw them on a
  // person.
  PersonLook look;
  switch (w) {
    case Wearable::Top:
    case Wearable::Hoodie:
      b.Lathe(std::initializer_list<Vector2>{{0.16f, kHipY - 0.02f}, {0.185f, kHipY + 0.1f}, {0.18f, 1.18f},
                                              {0.205f, 1.32f}, {0.175f, kShoulderY + 0.03f}, {0.07f, kShoulderY + 0.08f}},
              glm::scale(Matrix4(1), Vector3(1, 1, 0.76f)), paint, 14);
      for (float side : {-1.0f, 1.0f}) {
        Vector3 shoulder(side * 0.21f, kShoulderY - 0.04f, 0);
        // A hoodie sleeve drops 0.47 and stops just short of the wrist at 0.5; a top's drops 0.2
        // and ends above the elbow at 0.26.
        Vector3 end = shoulder + Vector3(side * 0.03f, w == Wearable::Hoodie ? -0.47f : -0.2f, 0.03f);
        pieces.On(Side("Arm", side)).Limb(shoulder, end, 0.068f, 0.056f, paint, 8);
      }
      if (w == Wearable::Hoodie)
        b.Ellipsoid({0, kShoulderY + 0.04f, -0.13f}, {0.17f, 0.1f, 0.08f}, Flat(Shade(c, 0.85f)));
      break;
    case Wearable::Trousers:
    case Wearable::Shorts: {
      b.Ellipsoid({0, kHipY, 0}, {0.18f, 0.11f, 0.14f}, paint);
      // Shorts end at height 0.58, above the knee at 0.46, and trousers at 0.1, just above the
      // ankle.
      float down = w == Wearable::Shorts ? 0.3f : kHipY - 0.1f;
      for (float side : {-1.0f, 1.0f})
        pieces.On(Side("Leg", side)).Limb({side * 0.085f, kHipY, 0}, {side * 0.085f, kHipY - down, 0.01f}, 0.088f,
                                          0.066f, paint, 8);
      break;
    }
    case Wearable::Sneakers:
    case Wearable::Boots:
      for (float side : {-1.0f, 1.0f}) {
        Vector3 ankle(side * 0.085f, 0.07f, 0);
        MeshBuilder& leg = pieces.On(Side("Leg", side));
        leg.Ellipsoid(ankle + Vector3(0, -0.02f, 0.05f), {0.066f, 0.05f, 0.12f}, paint, kNone, 10, 6);
        // The boot's shaft rises from the ankle at 0.07 to 0.23.
        if (w == Wearable::Boots) leg.Limb(ankle, ankle + Vector3(0, 0.16f, 0), 0.062f, 0.062f, paint, 8);
      }
      break;
    case Wearable::HairShort:
    case Wearable::HairBun:
    case Wearable::HairSpiky:
      // Sets just the colour; the hair style is the one a default PersonLook carries.
      look.hair = c;
      Hair(b, look);
      if (w == Wearable::HairBun) b.Ellipsoid({0, kHeadY + kHead * 1.05f, -0.04f}, Vector3(0.075f), paint);
      if (w == Wearable::HairSpiky)
        for (int i = 0; i < 5; ++i) {
          // Five spikes fan from -0.9 to 0.9 radians in steps of 0.45. The sine moves each root
          // sideways and tilts its tip the same way, so the middle spike stands upright.
          float a = -0.9f + 0.45f * static_cast<float>(i);
          Vector3 root(std::sin(a) * kHead * 0.6f, kHeadY + kHead * 0.8f, std::cos(a) * kHead * 0.3f - 0.02f);
          b.Limb(root, root + Vector3(std::sin(a) * 0.05f, 0.09f, 0), 0.035f, 0.005f, paint, 6);
        }
      break;
    case Wearable::SunHat:
    case Wearable::Cap:
      look.hat = w == Wearable::SunHat ? HatStyle::SunHat : HatStyle::Cap;
      look.hatColor = c;
      Hat(b, look);
      break;
    case Wearable::Glasses:
      for (float side : {-1.0f, 1.0f}) {
        // The same eye position as in Face, brought 0.025 forward so that the lens lies in front
        // of the eye.
        Vector3 eye(side * 0.058f, kHeadY + 0.02f, kHead * 0.88f + 0.025f);
        b.Ellipsoid(eye, {0.042f, 0.032f, 0.008f}, paint, kNone, 10, 4);
      }
      b.Limb({-0.02f, kHeadY + 0.03f, kHead * 0.93f}, {0.02f, kHeadY + 0.03f, kHead * 0.93f}, 0.006f, 0.006f, paint, 6);
      break;
    case Wearable::Watch:
      // A short band just above the right wrist, which is at (0.26, 0.86, 0.04) when the arm hangs
      // at rest. Its radius of 0.047 clears the forearm.
      pieces.On("ArmRight").Limb({0.255f, 0.92f, 0.04f}, {0.262f, 0.89f, 0.04f}, 0.047f, 0.047f, paint, 10);
      break;
  }
}

}  // namespace

// The result stays in body space, with its origin at the person's feet.
ModelMeshPtr BuildWearable(Wearable wearable, Color color) {
  Pieces pieces(false);
  Clothes(pieces, wearable, color);
  return pieces.Whole().Build();
}

// Limb pieces come back with the hip or shoulder as their origin, so each can be placed on the
// limb of that name and swing with it.
std::vector<GarmentPart> BuildWearableParts(Wearable wearable, Color color) {
  Pieces pieces(true);
  Clothes(pieces, wearable, color);
  std::vector<GarmentPart> parts;
  for (auto& [name, builder] : pieces.Parts()) parts.push_back({name, builder.Build()});
  return parts;
}

// Hips is the one Still part, and the rest of the chain hangs from it, so the Gait's bob carries
// the whole body.
Model BuildPerson(const PersonLook& look, const std::string& name) {
  Model m;
  m.name = name;
  // At this speed and stride the legs make about 1.2 full cycles a second.
  m.walkSpeed = 1.6f;
  m.stride = 1.3f;
  const Vector3 hips(0, kHipY, 0), spine(0, kHipY + 0.1f, 0), chest(0, 1.3f, 0), neck(0, kShoulderY, 0),
      head(0, kHeadY - kHead * 0.6f, 0);
  m.parts.push_back({"Hips", PelvisMesh(look, name, hips), hips});
  m.parts.push_back({"Spine", TorsoMesh(look, name, spine), spine, PartMotion::Joint, 0, 0, "Hips"});
  // A joint without a mesh: it gives the neck and both arms a parent to turn with.
  m.parts.push_back({"Chest", nullptr, chest, PartMotion::Joint, 0, 0, "Spine"});
  m.parts.push_back({"Neck", NeckMesh(look, name, neck), neck, PartMotion::Joint, 0, 0, "Chest"});
  m.parts.push_back({"Head", HeadMesh(look, name, head), head, PartMotion::Joint, 0, 0, "Neck"});
  // Comes after the trunk, because the legs name Hips and the arms name Chest as their parent.
  AddLimbs(m, look, name);
  return m;
}

}  // namespace engine
