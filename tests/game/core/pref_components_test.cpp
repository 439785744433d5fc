// The one-key preference components show, hide and store as configured.
#include "game/core/pref_components.h"

#include <gtest/gtest.h>

#include "game/core/conditions.h"
#include "game/core/pref_keys.h"
#include "support/game_fixture.h"

using namespace game;
using engine::GameObject;

namespace {

// Runs the small components and conditions that tie a scene object or event to one stored
// preference. Each test puts values in the store, configures a component and checks the store, the
// object's active state or a listener count. Where the component acts on its own, its fields are
// set inside a build scope; the others are called directly.
class PrefComponents : public testing_support::GameTest {};

// One row: the stored number, the value to compare it with, and whether the object should still be
// active afterwards.
struct CheckCase {
  PrefCheckParameters condition;
  int stored;
  float value;
  bool deactivateObject;
  bool startActive;
  bool expectActive;
};

TEST_F(PrefComponents, CheckPrefForSceneObjectTable) {
  // Where a check passes, the object goes inactive if deactivateObject is false and stays active
  // if it is true, as the row with 1 > 0 shows. A failed check leaves it as it was.
  const CheckCase cases[] = {
      // "or equal" checks are strict: equal does nothing.
      {PrefCheckParameters::GreaterThanEqualTo, 3, 3, false, true, true},
      {PrefCheckParameters::GreaterThanEqualTo, 4, 3, false, true, false},
      {PrefCheckParameters::LessThanEqualTo, 3, 3, false, true, true},
      {PrefCheckParameters::LessThan, 2, 3, false, true, false},
      {PrefCheckParameters::EqualTo, 3, 3, false, true, false},
      {PrefCheckParameters::GreaterThan, 1, 0, true, true, true},  // stays active
      {PrefCheckParameters::EqualTo, 2, 3, false, true, true},     // fails: unchanged
  };
  for (const CheckCase& c : cases) {
    prefs.SetInt("Stored", c.stored);
    GameObject& go = Create("target");
    {
      engine::World::BuildScope scope(world);
      auto* check = go.AddComponent<CheckPrefForSceneObject>();
      check->PrefToCheck = "Stored";
      check->ValueToCheck = c.value;
      check->Condition = c.condition;
      check->DeactivateObject = c.deactivateObject;
    }
    world.Tick(kStep);
    EXPECT_EQ(go.ActiveSelf(), c.expectActive) << static_cast<int>(c.condition) << " " << c.stored;
    // Every row gets a fresh object, so an earlier row's inactive state cannot carry over.
    world.Destroy(go);
    world.Tick(kStep);
  }
}

TEST_F(PrefComponents, PrefSetStoresOneWhateverTheState) {
  auto* check = Create("c").AddComponent<PrefConditionCheck>();
  check->Pref = "Seen";
  // Passing false shows that the argument is not what gets stored.
  check->PrefSet(false);
  EXPECT_EQ(prefs.GetInt("Seen"), 1);
}

TEST_F(PrefComponents, SetPRefOfObjectStoresTheValueAndHidesItsObjectOnlyWhenAsked) {
  for (bool deactivate : {false, true}) {
    GameObject& go = Create("Sign");
    auto* set = go.AddComponent<SetPRefOfObject>();
    set->Pref = "SignSeen";
    set->DeactivateSceneObject = deactivate;
    // Storing 7 tells this component apart from one that stores a fixed 1.
    set->SetPref(7);
    EXPECT_EQ(prefs.GetInt("SignSeen"), 7);
    EXPECT_EQ(go.ActiveSelf(), !deactivate);
  }
}

TEST_F(PrefComponents, PrefConditionCheckCopiesTheChapterCheckpointAndHides) {
  auto data = std::make_shared<CheckpointScriptableData>(CheckpointScriptableData{"Zoo", 0, 3});
  // Marks the chapter checkpoint as reached, under the key its own data object composes.
  prefs.SetInt(data->Key(), 1);
  GameObject& controlled = Create("gate");
  {
    engine::World::BuildScope scope(world);
    auto* check = Create("c").AddComponent<PrefConditionCheck>();
    check->Pref = "GateOpen";
    check->UseChapterData = true;
    check->ZooCh1Data = data;
    check->DeactivateOnPrefset = true;
    check->ObjectToControl = &controlled;
  }
  // No tick has run since the scope closed, so the copy and the hiding must be finished by then.
  EXPECT_EQ(prefs.GetInt("GateOpen"), 1);
  EXPECT_FALSE(controlled.ActiveSelf());
}

TEST_F(PrefComponents, TutorialPrefCheckRunsOnlyTheFirstTime) {
  auto* check = Create("t").AddComponent<TutorialPrefCheck>();
  check->Pref = "Tut";
  int runs = 0;
  check->IfFirstTime.AddListener([&] { ++runs; });
  check->Check();
  check->Check();
  EXPECT_EQ(runs, 1);
  // Putting the status back to 0 makes the next check count as a first time again.
  check->ChangeStatus(0);
  check->Check();
  EXPECT_EQ(runs, 2);
}

// PrefCondition holds while its key is unset, and TrackingCondition holds once it is set. Sharing
// the key "Once" shows that the two read it in opposite senses. The base condition never holds
// here.
TEST_F(PrefComponents, ConditionsReadTheirKeys) {
  PrefCondition once;
  once.PrefName = "Once";
  EXPECT_TRUE(once.CheckCondtion());
  once.SetConditionTrue();
  EXPECT_FALSE(once.CheckCondtion());
  TrackingCondition tracking;
  tracking.PrefName = "Once";
  EXPECT_TRUE(tracking.CheckCondtion());
  EXPECT_FALSE(Condition().CheckCondtion());
}

// The stored number is an index into Characters, so 1 picks b. It was created after a, yet must
// end up as the parent's first child.
TEST_F(PrefComponents, CharacterPrefCheckBringsTheSelectedToTheFront) {
  prefs.SetInt(std::string(keys::kCharacter), 1);
  GameObject& parent = Create("characters");
  GameObject& a = Create("a", &parent.transform());
  GameObject& b = Create("b", &parent.transform());
  {
    engine::World::BuildScope scope(world);
    Create("check").AddComponent<CharacterPrefCheck>()->Characters = {&a, &b};
  }
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_TRUE(b.ActiveSelf());
  EXPECT_EQ(parent.transform().GetChild(0), &b.transform());
}

TEST_F(PrefComponents, FullResetLeavesDefaults) {
  prefs.SetInt(std::string(keys::kGraphicsSettings), 3);
  prefs.SetInt(std::string(keys::kDuzivari), 500);
  prefs.DeleteAll();
  // With the stored 3 gone, the caller's default decides; without one, a missing number reads as
  // 0.
  EXPECT_EQ(prefs.GetInt(keys::kGraphicsSettings, keys::kGraphicsSettingsDefault), 1);
  EXPECT_EQ(prefs.GetInt(keys::kDuzivari), 0);
}

}  // namespace
