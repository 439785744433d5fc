// MeshBuilder: gathers smooth low-poly shapes into one ModelMesh: surfaces
// of revolution (lathe), ellipsoids, tapered limbs with round ends, and flat
// outlines extruded to a thickness (ears, fins, signs). Every shape is placed
// by a frame matrix or end points in the mesh's own space and painted per
// vertex, so one draw shows a whole body.
#pragma once

#include <span>
#include <string>

#include "engine/fx/model_mesh.h"
#include "engine/mesh/paint.h"

namespace engine {

class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name) { mesh_.name = std::move(name); }

  // Turns `profile` (radius, height) about the frame's Y axis; points run
  // bottom to top, a radius of 0 closes the end.
  void Lathe(std::span<const Vector2> profile, const Matrix4& frame, const Paint& paint,
             int slices = 12);
  void Ellipsoid(Vector3 centre, Vector3 radii, const Paint& paint,
                 Quaternion rotation = Quaternion(1, 0, 0, 0), int slices = 12, int rings = 8);
  // A round-ended tube from `from` to `to`, its radius easing between the two.
  void Limb(Vector3 from, Vector3 to, float fromRadius, float toRadius, const Paint& paint,
            int slices = 10);
  // A convex (or star-shaped) outline in the frame's XY plane, `depth` thick along Z.
  void Extrude(std::span<const Vector2> outline, float depth, const Matrix4& frame,
               const Paint& paint);

  // Shapes added after this are moved by -origin: a part built where it sits
  // on a body, kept in the space of its pivot (patterns stay where they were).
  void SetOrigin(Vector3 origin) { origin_ = origin; }
  std::size_t VertexCount() const { return mesh_.vertices.size(); }
  ModelMeshPtr Build();

 private:
  std::uint32_t Add(Vector3 position, Vector3 normal, const Paint& paint);
  ModelMesh mesh_;
  Vector3 origin_{0, 0, 0};
};

// The frame that puts +Y along `direction` at `origin`.
Matrix4 FrameAlong(Vector3 origin, Vector3 direction);

}  // namespace engine
