// CreatureShape: the numbers that make one parametric animal: a body, legs,
// neck, head, ears and tail, plus the parts only some species have (mane,
// trunk, tusks, horns, ossicones, shell, back plates, fins). BuildCreature turns them into
// a Model facing +Z with its feet on y = 0, in metres. Swimmers have no legs
// and float at `swimHeight`.
#pragma once

#include <string>

#include "engine/mesh/model.h"
#include "engine/mesh/paint.h"

namespace engine {

enum class EarStyle { None, Round, Pointed, Flap };

struct CreatureShape {
  std::string species;
  Paint coat;
  Vector3 body{0.7f, 0.7f, 1.5f};  // torso width, height, length
  float legLength = 0.7f;
  float legRadius = 0.09f;
  int legs = 4;  // 0, 2 (walks on its hind legs) or 4
  float neckLength = 0.3f;
  float neckTilt = 45;  // degrees from upright toward the front
  float neckRadius = 0.16f;
  float headSize = 0.28f;  // radius
  float snoutLength = 0.2f;
  EarStyle ears = EarStyle::Round;
  float earSize = 0.1f;
  float tailLength = 0.5f;
  float tailRadius = 0.04f;
  bool tailTuft = false;
  float tailDroop = 0.75f;  // how far the tail falls per metre of its length
  float maneSize = 0;     // lion
  float trunkLength = 0;  // elephant
  float tuskLength = 0;
  int horns = 0;          // rhino: 2, antelope: 2
  float hornLength = 0;
  bool ossicones = false;  // giraffe
  bool shell = false;      // turtle
  int backPlates = 0;      // stegosaurus: upright plates along the spine
  float frill = 0;         // triceratops: a neck shield, with forward brow horns of hornLength
  bool fins = false;       // fish, dolphin, shark
  float swimHeight = 0;
  Color mane{0.45f, 0.25f, 0.1f, 1};
  Color feet{0.25f, 0.2f, 0.18f, 1};
  Color muzzle{0, 0, 0, 0};  // alpha 0: the coat's colour
  Color horn{0.9f, 0.88f, 0.8f, 1};
  Color eyes{0.06f, 0.05f, 0.05f, 1};
  float walkSpeed = 1.4f;
};

Model BuildCreature(const CreatureShape& shape);

}  // namespace engine
