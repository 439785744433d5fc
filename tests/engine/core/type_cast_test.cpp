// Component searches through the remembered casts answer as dynamic_cast
// would, asked again and again, for bases, derived types and strangers.
#include "engine/core/type_cast.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

using namespace engine;

namespace {

// These types cover the cases a cast can meet: a base, a class derived from it, an unrelated
// component, and a second base that is no component at all. The test puts one of each on an object
// and compares TypeCast with dynamic_cast for every pairing, then checks the component searches
// against the same objects.
struct Animal : Component {};
struct Lion : Animal {};
struct Rock : Component {};
struct Extra {
  virtual ~Extra() = default;
  int mark = 7;
};
struct Tagged : Component, Extra {};

class TypeCastTest : public testing_support::WorldTest {};

TEST_F(TypeCastTest, AnswersAsDynamicCastDoesEveryTime) {
  GameObject& go = Create("go");
  Component* animal = go.AddComponent<Animal>();
  Component* lion = go.AddComponent<Lion>();
  Component* rock = go.AddComponent<Rock>();
  Component* tagged = go.AddComponent<Tagged>();
  Component* all[] = {animal, lion, rock, tagged};
  // Later rounds repeat the questions of the first, so a remembered answer must be right too, null
  // results included.
  for (int round = 0; round < 3; ++round) {
    for (Component* c : all) {
      EXPECT_EQ(TypeCast<Animal>(c), dynamic_cast<Animal*>(c));
      EXPECT_EQ(TypeCast<Lion>(c), dynamic_cast<Lion*>(c));
      EXPECT_EQ(TypeCast<Rock>(c), dynamic_cast<Rock*>(c));
      EXPECT_EQ(TypeCast<Extra>(c), dynamic_cast<Extra*>(c));
    }
  }
  // Extra is Tagged's second base, so reading its field shows that the pointer landed on the right
  // part of the object.
  EXPECT_EQ(TypeCast<Extra>(tagged)->mark, 7);
  EXPECT_EQ(TypeCast<Animal>(static_cast<Component*>(nullptr)), nullptr);
  // A search by base type also finds the derived Lion, in the order added, and leaves out Rock and
  // Tagged.
  EXPECT_EQ(go.GetComponents<Animal>(), (std::vector<Animal*>{static_cast<Animal*>(animal), static_cast<Lion*>(lion)}));
  EXPECT_EQ(go.GetComponent<Lion>(), lion);
  EXPECT_EQ(go.GetComponent<Extra>(), TypeCast<Extra>(tagged));
}

}  // namespace
