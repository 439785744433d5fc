// ActiveInHierarchy is remembered between changes: each step below reads the
// leaf of root/mid/leaf first (so a stale answer would show), changes one
// thing, and the leaf and the searches must see the change at once.
#include <gtest/gtest.h>

#include <functional>

#include "support/world_fixture.h"

using namespace engine;

namespace {

// Changes activation and parenting in a small hierarchy and checks that a leaf's active state and
// the world's type search agree after each change. The marker component does nothing itself; it
// gives the search exactly one thing to find. No frame is run between a change and its check, so
// an update put off until the next tick would fail.
struct Marker : Component {};

class ActiveInHierarchy : public testing_support::WorldTest {};

TEST_F(ActiveInHierarchy, FollowsActivationAndReparentingAtOnce) {
  GameObject& root = Create("root");
  GameObject& mid = Create("mid", &root.transform());
  GameObject& leaf = Create("leaf", &mid.transform());
  GameObject& off = Create("off");
  off.SetActive(false);
  leaf.AddComponent<Marker>();
  struct Step {
    const char* what;
    std::function<void()> change;
    bool leafActive;
  };
  // The steps build on each other, so their order matters. For example, mid is still inactive when
  // the leaf moves from it to root, and that move alone makes the leaf active again.
  const Step steps[] = {
      {"root deactivated", [&] { root.SetActive(false); }, false},
      {"root activated", [&] { root.SetActive(true); }, true},
      {"mid deactivated", [&] { mid.SetActive(false); }, false},
      {"leaf moved to root", [&] { leaf.transform().SetParent(&root.transform()); }, true},
      {"leaf moved under the inactive root", [&] { leaf.transform().SetParent(&off.transform()); }, false},
      {"that root activated", [&] { off.SetActive(true); }, true},
      {"leaf deactivated", [&] { leaf.SetActive(false); }, false},
      {"leaf activated", [&] { leaf.SetActive(true); }, true},
      {"leaf made a root", [&] { leaf.transform().SetParent(nullptr); }, true},
  };
  for (const Step& s : steps) {
    (void)leaf.ActiveInHierarchy();
    s.change();
    EXPECT_EQ(leaf.ActiveInHierarchy(), s.leafActive) << s.what;
    EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), s.leafActive ? 1u : 0u) << s.what;
  }
}

TEST_F(ActiveInHierarchy, AChildMadeUnderAnInactiveParentStartsInactive) {
  GameObject& parent = Create("parent");
  (void)parent.ActiveInHierarchy();
  parent.SetActive(false);
  // The child's own flag is never touched, so activating the parent is enough to make it active.
  GameObject& child = Create("child", &parent.transform());
  EXPECT_FALSE(child.ActiveInHierarchy());
  parent.SetActive(true);
  EXPECT_TRUE(child.ActiveInHierarchy());
}

}  // namespace
