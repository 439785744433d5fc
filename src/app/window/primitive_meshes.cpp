/*
 * Generates each primitive as a flat list of triangles without an index buffer. Boxes, planes and
 * quads come from Quad; round shapes are put together from tubes, caps and bands of a ball. The
 * builders append to one vector, so a capsule is simply three calls in a row. Corner order is what
 * makes a triangle face outwards, so it must be kept when a shape is changed.
 */
#include "app/window/primitive_meshes.h"

#include <cmath>
#include <numbers>

namespace app {

namespace {

using engine::Vector3;
using Mesh = std::vector<MeshVertex>;

// Shared by all round shapes, so the rims of tubes, caps and ball bands meet at the same
// longitudes without gaps.
constexpr int kSlices = 24;
constexpr int kStacks = 12;

// Splits the corners into a-b-c and a-c-d. They must run counter-clockwise seen from the side n
// points to.
void Quad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
  for (Vector3 p : {a, b, c, a, c, d}) m.push_back({p, n});
}

Mesh Box() {
  Mesh m;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      Vector3 n(0), u(0), v(0);
      n[axis] = sign;
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      // The cross product of u and v points along the positive axis; swapping them turns the
      // winding round for the negative face.
      if (sign < 0) std::swap(u, v);
      Vector3 c = n * 0.5f;
      Quad(m, c - u - v, c + u - v, c + u + v, c - u + v, n);
    }
  return m;
}

// A ring of latitude `lat` (-pi/2..pi/2) of a ball of `radius` at height `y`.
Vector3 BallPoint(float lat, float lon, float radius, float y) {
  return {radius * std::cos(lat) * std::sin(lon), y + radius * std::sin(lat),
          radius * std::cos(lat) * std::cos(lon)};
}

// Bands of a ball between latitudes, centred at height `y`.
void BallBands(Mesh& m, float radius, float y, float latFrom, float latTo, int stacks) {
  const float pi = std::numbers::pi_v<float>;
  for (int s = 0; s < stacks; ++s) {
    // A sphere's 12 stacks over 180 degrees make bands of 15 degrees each.
    float a0 = latFrom + (latTo - latFrom) * static_cast<float>(s) / static_cast<float>(stacks);
    float a1 = latFrom + (latTo - latFrom) * static_cast<float>(s + 1) / static_cast<float>(stacks);
    for (int i = 0; i < kSlices; ++i) {
      float l0 = 2 * pi * static_cast<float>(i) / kSlices;
      float l1 = 2 * pi * static_cast<float>(i + 1) / kSlices;
      Vector3 p[4] = {BallPoint(a0, l0, radius, y), BallPoint(a0, l1, radius, y),
                      BallPoint(a1, l1, radius, y), BallPoint(a1, l0, radius, y)};
      Vector3 centre(0, y, 0);
      // The normal points away from the ball's centre, so neighbouring facets shade smoothly into
      // each other.
      for (int k : {0, 1, 2, 0, 2, 3}) m.push_back({p[k], glm::normalize(p[k] - centre)});
    }
  }
}

Mesh Sphere() {
  Mesh m;
  const float half = std::numbers::pi_v<float> / 2;
  BallBands(m, 0.5f, 0, -half, half, kStacks);
  return m;
}

// An open side wall without ends. Its normals are horizontal and follow the longitude, so the wall
// looks round.
void Tube(Mesh& m, float radius, float y0, float y1) {
  const float pi = std::numbers::pi_v<float>;
  for (int i = 0; i < kSlices; ++i) {
    float l0 = 2 * pi * static_cast<float>(i) / kSlices;
    float l1 = 2 * pi * static_cast<float>(i + 1) / kSlices;
    Vector3 n0(std::sin(l0), 0, std::cos(l0)), n1(std::sin(l1), 0, std::cos(l1));
    Vector3 p[4] = {n0 * radius + Vector3(0, y0, 0), n1 * radius + Vector3(0, y0, 0),
                    n1 * radius + Vector3(0, y1, 0), n0 * radius + Vector3(0, y1, 0)};
    Vector3 n[4] = {n0, n1, n1, n0};
    for (int k : {0, 1, 2, 0, 2, 3}) m.push_back({p[k], n[k]});
  }
}

// A fan of triangles around the centre, with vertices of its own, so the rim against the tube
// stays a hard edge.
void Cap(Mesh& m, float radius, float y, float up) {
  const float pi = std::numbers::pi_v<float>;
  Vector3 n(0, up, 0), c(0, y, 0);
  for (int i = 0; i < kSlices; ++i) {
    float l0 = 2 * pi * static_cast<float>(i) / kSlices;
    float l1 = 2 * pi * static_cast<float>(i + 1) / kSlices;
    Vector3 a = c + Vector3(std::sin(l0), 0, std::cos(l0)) * radius;
    Vector3 b = c + Vector3(std::sin(l1), 0, std::cos(l1)) * radius;
    // Growing longitude runs counter-clockwise seen from above; a cap facing down swaps a and b.
    if (up > 0) {
      for (Vector3 p : {c, a, b}) m.push_back({p, n});
    } else {
      for (Vector3 p : {c, b, a}) m.push_back({p, n});
    }
  }
}

Mesh Cylinder() {
  Mesh m;
  Tube(m, 0.5f, -1, 1);
  Cap(m, 0.5f, 1, 1);
  Cap(m, 0.5f, -1, -1);
  return m;
}

// The tube covers -0.5 to 0.5 and each half ball adds 0.5, for a height of 2. Half the stacks over
// half the angle keep the sphere's 15-degree bands.
Mesh Capsule() {
  Mesh m;
  const float half = std::numbers::pi_v<float> / 2;
  Tube(m, 0.5f, -0.5f, 0.5f);
  BallBands(m, 0.5f, 0.5f, 0, half, kStacks / 2);
  BallBands(m, 0.5f, -0.5f, -half, 0, kStacks / 2);
  return m;
}

Mesh Plane() {
  Mesh m;
  Quad(m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
  return m;
}

Mesh FacingQuad() {
  Mesh m;
  Quad(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
  return m;
}

}  // namespace

std::vector<MeshVertex> BuildPrimitiveMesh(engine::PrimitiveMesh mesh) {
  switch (mesh) {
    case engine::PrimitiveMesh::Box:
      return Box();
    case engine::PrimitiveMesh::Sphere:
      return Sphere();
    case engine::PrimitiveMesh::Capsule:
      return Capsule();
    case engine::PrimitiveMesh::Cylinder:
      return Cylinder();
    case engine::PrimitiveMesh::Plane:
      return Plane();
    case engine::PrimitiveMesh::Quad:
      return FacingQuad();
  }
  // A value that matches no case gives an empty mesh.
  return {};
}

}  // namespace app
