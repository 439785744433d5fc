// PersonLook: what a person made in code wears and looks like: skin, hair,
// clothes and the wardrobe's accessories (hats, glasses, a backpack).
// BuildPerson makes a Model about 1.8 m tall facing +Z, with a face (eyes,
// brows, nose, smile), hands, and legs and arms that swing as it walks.
#pragma once

#include <string>
#include <vector>

#include "engine/mesh/model.h"

namespace engine {

enum class HairStyle { Short, Long, Ponytail, Bald };
enum class HatStyle { None, Cap, SunHat, Beanie };

struct PersonLook {
  Color skin{0.93f, 0.76f, 0.62f, 1};
  Color hair{0.3f, 0.18f, 0.1f, 1};
  Color eyes{0.12f, 0.08f, 0.05f, 1};
  HairStyle hairStyle = HairStyle::Short;
  Color shirt{0.25f, 0.55f, 0.3f, 1};
  Color trousers{0.55f, 0.45f, 0.3f, 1};
  Color shoes{0.3f, 0.2f, 0.15f, 1};
  HatStyle hat = HatStyle::None;
  Color hatColor{0.2f, 0.4f, 0.25f, 1};
  bool glasses = false;
  bool backpack = false;
  Color backpackColor{0.8f, 0.3f, 0.2f, 1};
  bool skirt = false;
};

Model BuildPerson(const PersonLook& look, const std::string& name = "Person");

// A wardrobe item made to fit BuildPerson's body standing still, in the
// person's own space: the wardrobe shows it over the body while it is worn.
enum class Wearable { Top, Hoodie, Trousers, Shorts, Sneakers, Boots, HairShort, HairBun, HairSpiky,
                      SunHat, Cap, Glasses, Watch };
ModelMeshPtr BuildWearable(Wearable wearable, Color color);
// The same garment split over the body's parts ("Body", "LegLeft", "ArmRight",
// ...), each in the space of its part's pivot, so it moves with the limb.
struct GarmentPart {
  std::string part;
  ModelMeshPtr mesh;
};
std::vector<GarmentPart> BuildWearableParts(Wearable wearable, Color color);

}  // namespace engine
