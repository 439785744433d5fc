// Mesh renderers, lines and particle systems list themselves while they are
// enabled on active objects, which is all the window draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/fx/line_renderer.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/fx/particle_system.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

// Every renderer kind keeps a list per world, read through AllEnabled, and the tests switch, hide
// and destroy objects to see who stays on it. Removal can change the order of a list, so Listed
// searches for an item and no test relies on its position.
class EnabledRenderers : public testing_support::WorldTest {
 protected:
  template <class T>
  static bool Listed(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }
};

TEST_F(EnabledRenderers, DisablingHidingAndDestroyingTakeARendererOffItsList) {
  GameObject& parent = Create("Parent");
  std::vector<MeshRenderer*> meshes;
  // All four share a parent, so switching that one object off later hides them together; the
  // skinned one stays outside.
  for (int i = 0; i < 4; ++i) meshes.push_back(Create("Mesh", &parent.transform()).AddComponent<MeshRenderer>());
  auto* skinned = Create("Body").AddComponent<SkinnedMeshRenderer>();
  RunFrames(1);
  EXPECT_EQ(MeshRenderer::AllEnabled(world).size(), 5u);

  meshes[0]->SetEnabled(false);  // the gap is filled from the back
  // The destroyed object is given a frame to go before the list is read: 5 less one disabled and
  // one destroyed leaves 3.
  Destroy(meshes[2]->gameObject());
  RunFrames(1);
  const auto& listed = MeshRenderer::AllEnabled(world);
  EXPECT_EQ(listed.size(), 3u);
  EXPECT_FALSE(Listed(listed, meshes[0]));
  EXPECT_TRUE(Listed(listed, meshes[1]));
  EXPECT_TRUE(Listed(listed, meshes[3]));
  EXPECT_TRUE(Listed(listed, static_cast<MeshRenderer*>(skinned)));

  // This hides meshes 1 and 3, so only the skinned one remains, and the list shows it without a
  // frame in between.
  parent.SetActive(false);
  EXPECT_EQ(MeshRenderer::AllEnabled(world).size(), 1u);
  parent.SetActive(true);
  // Back on the list are meshes 1 and 3 through the parent and mesh 0 through its own switch; with
  // the skinned one that makes 4.
  meshes[0]->SetEnabled(true);
  EXPECT_EQ(MeshRenderer::AllEnabled(world).size(), 4u);
}

TEST_F(EnabledRenderers, LinesAndParticleSystemsKeepTheirOwnLists) {
  GameObject& go = Create("Guide");
  auto* line = go.AddComponent<LineRenderer>();
  auto* sparks = Create("Sparks").AddComponent<ParticleSystem>();
  RunFrames(1);
  EXPECT_TRUE(Listed(LineRenderer::AllEnabled(world), line));
  EXPECT_TRUE(Listed(ParticleSystem::AllEnabled(world), sparks));
  EXPECT_TRUE(MeshRenderer::AllEnabled(world).empty());
  // One leaves through its object and the other through its own switch; both ways must empty the
  // list.
  go.SetActive(false);
  sparks->SetEnabled(false);
  EXPECT_TRUE(LineRenderer::AllEnabled(world).empty());
  EXPECT_TRUE(ParticleSystem::AllEnabled(world).empty());
}

}  // namespace
