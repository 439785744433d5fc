/*
 * Shapes are reduced to vertices and triangle indices appended to one mesh. Ellipsoid and Limb
 * only work out a profile and a frame and hand them to Lathe, while Extrude writes its own faces;
 * both paths go through Add, which paints the vertex and shifts it by the current origin. Build
 * measures the bounds and gives the finished mesh away, so it comes last.
 */
#include "engine/mesh/mesh_builder.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <vector>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Vector3 Transformed(const Matrix4& m, Vector3 p) { return Vector3(m * Vector4(p, 1)); }

}  // namespace

Matrix4 FrameAlong(Vector3 origin, Vector3 direction) {
  Vector3 y = Normalized(direction);
  // The cross product with a parallel helper would vanish, so a direction close to vertical uses Z
  // instead of Y.
  Vector3 helper = std::abs(y.y) < 0.95f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
  Vector3 x = Normalized(glm::cross(helper, y));
  Vector3 z = glm::cross(x, y);
  Matrix4 m(1);
  // The matrix is filled by columns: the three axes, then the origin.
  m[0] = Vector4(x, 0);
  m[1] = Vector4(y, 0);
  m[2] = Vector4(z, 0);
  m[3] = Vector4(origin, 1);
  return m;
}

std::uint32_t MeshBuilder::Add(Vector3 position, Vector3 normal, const Paint& paint) {
  // The paint is sampled at the unshifted position, so a pattern does not jump when SetOrigin
  // changes.
  mesh_.vertices.push_back({position - origin_, normal, PaintAt(paint, position, normal)});
  return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::Lathe(std::span<const Vector2> profile, const Matrix4& frame, const Paint& paint,
                        int slices) {
  if (profile.size() < 2 || slices < 3) return;
  // The inverse transpose keeps normals perpendicular to the surface when the frame scales its
  // axes unevenly, as it does for an ellipsoid.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(frame)));
  const std::uint32_t first = static_cast<std::uint32_t>(mesh_.vertices.size());
  const int rings = static_cast<int>(profile.size());
  for (int i = 0; i < rings; ++i) {
    // The profile's outward normal, from its neighbours.
    Vector2 before = profile[static_cast<std::size_t>(std::max(i - 1, 0))];
    Vector2 after = profile[static_cast<std::size_t>(std::min(i + 1, rings - 1))];
    Vector2 t = after - before;
    // Turning the tangent by a right angle points outward for a profile that climbs: (0, 1)
    // becomes (1, 0). Neighbours at the same point give no tangent, so the normal then faces
    // straight out.
    Vector2 n = glm::length(t) > 1e-6f ? glm::normalize(Vector2(t.y, -t.x)) : Vector2(1, 0);
    // The last column repeats the first at the seam, so 12 slices make 13 vertices in each ring.
    for (int j = 0; j <= slices; ++j) {
      float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(slices);
      float c = std::cos(a), s = std::sin(a);
      Vector3 local(profile[static_cast<std::size_t>(i)].x * c, profile[static_cast<std::size_t>(i)].y,
                    profile[static_cast<std::size_t>(i)].x * s);
      Vector3 normal = Normalized(normalMatrix * Vector3(n.x * c, n.y, n.x * s));
      Add(Transformed(frame, local), normal, paint);
    }
  }
  const std::uint32_t row = static_cast<std::uint32_t>(slices + 1);
  for (std::uint32_t i = 0; i + 1 < static_cast<std::uint32_t>(rings); ++i)
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(slices); ++j) {
      // Corners a and b lie on one ring, c and d on the next. Where a ring has radius 0, one
      // triangle of the pair collapses to no area.
      std::uint32_t a = first + i * row + j, b = a + 1, c = a + row, d = c + 1;
      for (std::uint32_t k : {a, c, b, b, c, d}) mesh_.indices.push_back(k);
    }
}

void MeshBuilder::Ellipsoid(Vector3 centre, Vector3 radii, const Paint& paint, Quaternion rotation,
                            int slices, int rings) {
  std::vector<Vector2> profile;
  for (int i = 0; i <= rings; ++i) {
    // Latitude runs from the south pole to the north one, giving a unit half circle that the frame
    // stretches to the radii.
    float lat = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(rings);
    profile.push_back({std::cos(lat), std::sin(lat)});
  }
  // Read from the right: scale first, then rotate, then move. Scaling last would skew a rotated
  // ellipsoid.
  Matrix4 frame = glm::translate(Matrix4(1), centre) * glm::mat4_cast(rotation) *
                  glm::scale(Matrix4(1), radii);
  Lathe(profile, frame, paint, slices);
}

void MeshBuilder::Limb(Vector3 from, Vector3 to, float fromRadius, float toRadius,
                       const Paint& paint, int slices) {
  float length = glm::length(to - from);
  // Without a length there is no direction to build a frame from, so nothing is added.
  if (length < 1e-5f) return;
  std::vector<Vector2> profile;
  constexpr int kCap = 3;
  // The caps reach past the end points by their radii: a limb of length 1 with radii 0.1 and 0.05
  // spans -0.1 to 1.05.
  for (int i = 0; i <= kCap; ++i) {
    float a = -kPi / 2 + kPi / 2 * static_cast<float>(i) / kCap;
    profile.push_back({fromRadius * std::cos(a), fromRadius * std::sin(a)});
  }
  // The last ring of the first cap and the first ring of this one are joined directly, which forms
  // the straight taper.
  for (int i = 0; i <= kCap; ++i) {
    float a = kPi / 2 * static_cast<float>(i) / kCap;
    profile.push_back({toRadius * std::cos(a), length + toRadius * std::sin(a)});
  }
  Lathe(profile, FrameAlong(from, to - from), paint, slices);
}

void MeshBuilder::Extrude(std::span<const Vector2> outline, float depth, const Matrix4& frame,
                          const Paint& paint) {
  if (outline.size() < 3) return;
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(frame)));
  // Both faces are fans around the mean of the points, so that mean must see the whole outline.
  Vector2 centre(0);
  for (Vector2 p : outline) centre += p;
  centre /= static_cast<float>(outline.size());
  const std::size_t n = outline.size();
  for (float side : {-1.0f, 1.0f}) {
    Vector3 normal = Normalized(normalMatrix * Vector3(0, 0, side));
    std::uint32_t c = Add(Transformed(frame, {centre, side * depth / 2}), normal, paint);
    std::uint32_t start = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (Vector2 p : outline) Add(Transformed(frame, {p, side * depth / 2}), normal, paint);
    for (std::uint32_t i = 0; i < n; ++i) {
      std::uint32_t a = start + i, b = start + static_cast<std::uint32_t>((i + 1) % n);
      // The back face winds the other way round.
      if (side < 0) std::swap(a, b);
      for (std::uint32_t k : {c, a, b}) mesh_.indices.push_back(k);
    }
  }
  // The walls get vertices of their own instead of sharing those of the faces, which keeps the rim
  // a hard edge.
  for (std::size_t i = 0; i < n; ++i) {
    Vector2 a = outline[i], b = outline[(i + 1) % n];
    Vector2 edge = b - a;
    // This points outward for an outline that runs counterclockwise: a bottom edge (1, 0) gives
    // (0, -1).
    Vector3 normal = Normalized(normalMatrix * Vector3(edge.y, -edge.x, 0));
    std::uint32_t k[4] = {Add(Transformed(frame, {a, -depth / 2}), normal, paint),
                          Add(Transformed(frame, {b, -depth / 2}), normal, paint),
                          Add(Transformed(frame, {b, depth / 2}), normal, paint),
                          Add(Transformed(frame, {a, depth / 2}), normal, paint)};
    for (int q : {0, 1, 2, 0, 2, 3}) mesh_.indices.push_back(k[q]);
  }
}

ModelMeshPtr MeshBuilder::Build() {
  Bounds b;
  if (!mesh_.vertices.empty()) {
    Vector3 lo = mesh_.vertices.front().position, hi = lo;
    // The bounds are a centre and half extents, taken after the origin shift. An empty mesh keeps
    // the default bounds.
    for (const ModelVertex& v : mesh_.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    b = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  }
  mesh_.bounds = b;
  // The mesh is moved out, so shapes added after this do not reach the one returned.
  return std::make_shared<const ModelMesh>(std::move(mesh_));
}

}  // namespace engine
