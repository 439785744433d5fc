// Model: a character made in code, as meshes and the pivots they swing on.
// A body part stays still; limbs swing about their pivot's X axis with the
// gait (legs and arms, each with its phase in the stride); a tail sways
// about Y. AttachModel puts the parts under an object as children, with a
// Gait that moves them; the meshes are shared by every copy of the model.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/fx/material.h"
#include "engine/fx/model_mesh.h"

namespace engine {

// Joint: a part the gait leaves alone, jointed below a swinging one (a
// forearm, a hand, the head), posed by body IK.
enum class PartMotion { Still, Swing, Sway, Joint };

struct ModelPart {
  std::string name;
  ModelMeshPtr mesh;
  Vector3 pivot{0, 0, 0};  // where the part hangs, in the model's space
  PartMotion motion = PartMotion::Still;
  float phase = 0;         // radians into the stride
  float swingDegrees = 0;  // at a walk; running swings further
  std::string parent;      // the part it hangs from (a bone chain), or none
};

struct Model {
  std::string name;
  std::vector<ModelPart> parts;
  float walkSpeed = 1.5f;  // metres a second at which the limbs swing fully
  float stride = 1.0f;     // metres covered by one full cycle at a walk
  bool swims = false;      // sways its body instead of bobbing it
  int VertexCount() const;
};

// Adds an object named "Model" under `parent` with the parts and their Gait.
// A part with a parent part becomes that part's child, so the chain moves
// together (an upper arm carries its forearm and hand).
// The parts share one white material (their colours are in the vertices)
// unless given one of their own, such as one a dissolve fades.
GameObject& AttachModel(GameObject& parent, const Model& model, Vector3 scale = {1, 1, 1},
                        MaterialPtr material = nullptr);

}  // namespace engine
