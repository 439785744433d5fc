// NavMeshBuildSettings: the agent the mesh is baked for and which colliders
// count. Every enabled, solid, static collider (no Rigidbody above it) on a
// layer of `layers` is baked: its upward faces that are flat enough become
// walkable, and everything else is an obstacle kept `agentRadius` away.
#pragma once

#include "engine/math/vector.h"
#include "engine/physics/layer_mask.h"

namespace engine {

struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;      // highest step
  float agentSlope = 45.0f;     // steepest walkable slope, degrees
  float cellSize = 0.3f;        // horizontal voxel size (0.2 doubles the bake time)
  float cellHeight = 0.1f;      // vertical voxel size
  float minRegionArea = 2.0f;   // smaller islands (square metres) are dropped
  LayerMask layers = LayerMask::Everything();
  // How far (half extents) a path query looks for the mesh around its ends.
  Vector3 queryExtents{1.5f, 2.0f, 1.5f};
};

}  // namespace engine
