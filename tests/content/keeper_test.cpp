// Play tests of the keeper in the ordinary zoo: it stands on the ground once
// the environment has arrived, walks forward under the joystick, the camera
// turns with the camera axis, the chosen look is the one shown, and the input
// manager sits on the per-frame list exactly once after the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/keeper.h"
#include "content/layers.h"
#include "content/scene_registry.h"
#include "content/shapes.h"
#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/math/rotation.h"
#include "engine/input/input_system.h"
#include "engine/math/scalar.h"
#include "engine/nav/nav_mesh_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/session/game_manager.h"
#include "game/player/controller_input_manager.h"
#include "game/player/path_manager.h"
#include "game/player/path_target.h"
#include "game/player/player_teleport.h"
#include "support/game_fixture.h"
#include "content/story_seen.h"

namespace {

using engine::Vector3;

// Drives the keeper through simulated input axes and buttons and judges it by positions, headings
// and materials after a number of frames. KeeperTest plays in the full zoo, where Start must come
// first: it fills the keeper pointer and waits until the body has been released onto the ground.
// LoneKeeperTest builds a scene with little more than a game manager and the keeper, so that a
// test decides for itself whether ground exists, when it arrives and what stands on it.
class KeeperTest : public testing_support::GameTest {
 protected:
  engine::InputSystem& input = world.System<engine::InputSystem>();

  // Loads the zoo and runs until the keeper has let go of its spawn hold.
  void Start() {
    content_testing::MarkStorySeen(prefs);
    content::RegisterScenes(world.Scenes());
    ASSERT_TRUE(world.Scenes().LoadScene("Gameplay"));
    RunFrames(1);
    keeper = world.Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    auto* body = keeper->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // A kinematic body is the sign of the spawn hold: input or height checks made before it ends
    // would measure a keeper that cannot move yet. The half second below lets it settle.
    ASSERT_TRUE(RunUntil(240, [&] { return !body->IsKinematic(); })) << "no ground ever came";
    RunSeconds(0.5f);
  }
  Vector3 Position() const { return keeper->transform().Position(); }
  engine::Transform& CameraTransform() const { return engine::Camera::Main()->transform(); }

  engine::GameObject* keeper = nullptr;
};

TEST_F(KeeperTest, JoystickForwardWalksAlongTheCameraOverTheGround) {
  Start();
  const Vector3 start = Position();
  EXPECT_NEAR(start.y, 0, 0.05f) << "standing on the ground's top";
  Vector3 forward = CameraTransform().Forward();
  // The camera may look downwards, so the height is dropped and the rest brought back to length 1;
  // the dot product with it then gives metres walked along the ground.
  forward = engine::Normalized({forward.x, 0, forward.z});
  float lowest = start.y;
  input.SetAxis("Vertical", 1);
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    // Sampled every frame, because a dip that recovers would not show in the final height.
    lowest = std::min(lowest, Position().y);
  }
  const Vector3 moved = Position() - start;
  // At 5 m/s, 120 frames would cover 10 m at most; the bound of 6 leaves room for getting up to
  // speed.
  EXPECT_GT(glm::dot(moved, forward), 6) << "two seconds at a run of 5 m/s, after the start-up";
  // The second vector is the sideways direction: a forward of (0, 0, 1) gives (1, 0, 0). The
  // keeper may drift less than a metre either way.
  EXPECT_LT(std::fabs(glm::dot(moved, Vector3{forward.z, 0, -forward.x})), 1) << "straight ahead";
  EXPECT_GT(lowest, -0.1f) << "never sank into the ground";
  EXPECT_NEAR(Position().y, 0, 0.05f);
}

TEST_F(KeeperTest, CameraAxisTurnsTheViewAroundTheKeeper) {
  Start();
  const float before = engine::Heading(CameraTransform().Forward());
  // A camera drag: the axis is this frame's movement, so it is fed every frame.
  for (int frame = 0; frame < 15; ++frame) {
    input.SetAxis("Mouse X", 1);
    RunFrames(1);
  }
  RunFrames(2);
  // DeltaAngle takes the short way round with its sign, so a turn from 350 to 20 degrees counts as
  // 30 and not as -330.
  const float turned = engine::DeltaAngle(before, engine::Heading(CameraTransform().Forward()));
  EXPECT_GT(turned, 30) << "a positive axis turns the view to the right";
  const Vector3 toKeeper = Position() - CameraTransform().Position();
  // Compares the direction from the camera to the keeper with the direction the camera faces. A
  // camera that turned on the spot without orbiting would fail here.
  EXPECT_NEAR(engine::DeltaAngle(engine::Heading(toKeeper), engine::Heading(CameraTransform().Forward())), 0, 10)
      << "still looking at the keeper";
  EXPECT_NEAR(Position().x, 0, 0.05f) << "turning the camera does not move the keeper";
}

TEST_F(KeeperTest, CameraAxisUpLowersTheViewToLookUp) {
  Start();
  const float before = CameraTransform().Position().y;
  for (int frame = 0; frame < 15; ++frame) {
    input.SetAxis("Mouse Y", 1);
    RunFrames(1);
  }
  RunFrames(2);
  // The camera itself sinks when the axis is pushed up, so the height has to drop although the
  // view rises.
  EXPECT_LT(CameraTransform().Position().y, before - 0.3f);
}

TEST_F(KeeperTest, JumpLiftsTheKeeperAndLandsItOnTheGround) {
  Start();
  input.PressButton("Jump");
  RunFrames(1);
  // Held for a single frame, so the two seconds that follow contain one jump and its landing.
  input.ReleaseButton("Jump");
  float highest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    highest = std::max(highest, Position().y);
  }
  EXPECT_GT(highest, 0.5f);
  EXPECT_NEAR(Position().y, 0, 0.05f) << "landed, not sunk";
  // Walking again shows that the landing gave control back, which the height alone cannot tell.
  input.SetAxis("Vertical", 1);
  const Vector3 landed = Position();
  RunSeconds(1);
  EXPECT_GT(engine::Distance(Position(), landed), 2) << "walks on after landing";
}

// `character` is the stored choice; the two names are children of the keeper's Model, and `shown`
// is also the name the animator must report as its avatar.
struct LookCase {
  int character;
  const char* shown;
  const char* hidden;
};

class KeeperLookTest : public KeeperTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(KeeperLookTest, TheStoredCharacterIsTheOneShown) {
  // Stored before Start, since the look has to be known when the keeper comes up. The log capture
  // is also opened first, so that it hears any complaint made during loading.
  prefs.SetInt("Character", GetParam().character);
  engine::LogCapture log;
  Start();
  engine::Transform* shown = keeper->transform().Find(std::string("Model/") + GetParam().shown);
  engine::Transform* hidden = keeper->transform().Find(std::string("Model/") + GetParam().hidden);
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(hidden, nullptr);
  // The two checks differ: the shown model needs its parents active as well, while the hidden one
  // must be switched off itself and not merely sit under an inactive parent.
  EXPECT_TRUE(shown->gameObject().ActiveInHierarchy());
  EXPECT_FALSE(hidden->gameObject().ActiveSelf());
  EXPECT_EQ(keeper->GetComponent<engine::Animator>()->Avatar(), GetParam().shown);
  EXPECT_FALSE(log.Contains("no playable character"));
}

INSTANTIATE_TEST_SUITE_P(Looks, KeeperLookTest,
                         ::testing::Values(LookCase{0, "Female", "Male"}, LookCase{1, "Male", "Female"}));

TEST_F(KeeperTest, InputManagerIsOnThePerFrameListOnceAfterTheStart) {
  Start();
  auto* manager = keeper->GetComponent<game::ControllerInputManager>();
  // An entry pairs the object with the method to call. A count of 0 would leave the input unread
  // and 2 would handle it twice a frame.
  const game::GameManager::Entry entry(manager, &game::ControllerInputManager::TickUpdate);
  EXPECT_EQ(game::GameManager::Instance()->m_TickUpdate.Count(entry), 1);
}

TEST_F(KeeperTest, TeleportPlacesTheKeeperOnTheGroundThereAndFadesOnlyTheKeeper) {
  Start();
  engine::GameObject& target = world.CreateGameObject("TeleportTarget");
  target.transform().SetPosition({20, 0, 20});
  target.transform().SetRotation(engine::Euler(0, 90, 0));
  auto* teleport = game::PlayerTeleportControlller::Instance();
  ASSERT_NE(teleport, nullptr);
  // The checks below use front(), which is undefined on an empty vector.
  ASSERT_FALSE(teleport->PlayerMaterialsFemale.empty());
  ASSERT_FALSE(teleport->PlayerMaterialsMale.empty());
  teleport->SetTarget(target.transform());
  teleport->Teleport();
  // Both waits are needed in this order. Vanished is also false before the teleport begins, so
  // waiting for false alone would succeed at once and check nothing.
  ASSERT_TRUE(RunUntil(120, [&] { return teleport->Vanished; }));
  EXPECT_GT(teleport->PlayerMaterialsFemale.front()->GetFloat("_Vanish"), 0.5f);
  // Read while the keeper is faded out, the only moment at which a material wrongly shared with
  // the ground would give itself away.
  auto* ground = world.Find("Ground")->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(ground->SharedMaterial()->GetFloat("_Vanish"), 0) << "the zoo's own props stay visible";
  ASSERT_TRUE(RunUntil(240, [&] { return !teleport->Vanished; }));
  RunSeconds(1);
  EXPECT_EQ(teleport->PlayerMaterialsFemale.front()->GetFloat("_Vanish"), 0) << "opaque again after the fade-in";
  EXPECT_NEAR(Position().x, 20, 0.1f);
  EXPECT_NEAR(Position().z, 20, 0.1f);
  EXPECT_NEAR(Position().y, 0, 0.05f);
  // The target is turned 90 degrees about the vertical axis, so a view from behind the keeper has
  // a heading near 90.
  EXPECT_NEAR(engine::Heading(CameraTransform().Forward()), 90, 15) << "the view turned behind the keeper";
}

TEST_F(KeeperTest, TheZooIsBakedAndThePathLineRunsFromTheKeeperToAMarker) {
  Start();
  ASSERT_TRUE(engine::NavMeshSystem::Current().HasMesh()) << "baked once the environment arrived";
  // The first chapter shows the marker over the lion enclosure's purchase point.
  engine::Transform& marker = *world.Find("MapHUD Lion Purchase Point")->transform().Find("PathPoint");
  // Gives the path line time to be drawn before its points are read.
  RunFrames(2);
  const engine::LineRenderer& line = *game::PathManager::Instance()->m_PathLine;
  ASSERT_TRUE(line.gameObject().ActiveInHierarchy());
  ASSERT_GE(line.PositionCount(), 2);
  EXPECT_LT(engine::Distance(line.Positions().front(), Position()), 0.6f);
  EXPECT_LT(engine::Distance(line.Positions().back(), marker.Position()), 0.6f);
}

// The keeper alone in a scene of its own, with ground that comes later or never.
class LoneKeeperTest : public testing_support::GameTest {
 protected:
  // `props` adds the scene's own solids.
  void Load(Vector3 spawn, std::function<void(engine::Scene&)> props = {}) {
    // The builder keeps its own copies of the spawn point and `props`, because the registration
    // outlives this call.
    world.Scenes().Register("LoneKeeper", [spawn, props](engine::Scene& scene) {
      auto* gm = scene.CreateGameObject("GameManager").AddComponent<game::GameManager>();
      content::FillGameManager(*gm, content::BuildKeeper(scene, spawn));
      // Without an argument `props` is an empty function, and calling that would throw.
      if (props) props(scene);
    });
    ASSERT_TRUE(world.Scenes().LoadScene("LoneKeeper"));
    RunFrames(1);
    keeper = world.Find("Keeper");
    ASSERT_NE(keeper, nullptr);
  }
  // The ground arrives as the environment does: a scene added later.
  void Floor() {
    world.Scenes().Register("LateGround", [](engine::Scene& scene) {
      engine::GameObject& floor = scene.CreateGameObject("Floor");
      floor.SetLayer(content::kGroundLayer);
      // The box is 1 thick and centred half a metre down, so its top lies at y = 0, the height at
      // which the keeper is held. It reaches 15 m each way from the origin.
      floor.transform().SetPosition({0, -0.5f, 0});
      floor.AddComponent<engine::BoxCollider>()->SetSize({30, 1, 30});
    });
    // Loading additively keeps the first scene, and with it the object `keeper` points to.
    ASSERT_TRUE(world.Scenes().LoadScene("LateGround", engine::LoadSceneMode::Additive));
  }
  engine::GameObject* keeper = nullptr;
};

TEST_F(LoneKeeperTest, WaitsInTheAirForLateGroundThenStandsOnItOnABakedMesh) {
  Load({2, 0, 3});
  RunSeconds(1);
  // A free fall of one second would drop it by almost 5 m, so the tight tolerance leaves no doubt
  // that it is held.
  EXPECT_NEAR(keeper->transform().Position().y, 0, 1e-4f) << "held, not fallen";
  EXPECT_FALSE(engine::NavMeshSystem::Current().HasMesh());
  Floor();
  RunSeconds(1);
  EXPECT_FALSE(keeper->GetComponent<engine::Rigidbody>()->IsKinematic());
  EXPECT_NEAR(keeper->transform().Position().y, 0, 0.05f);
  EXPECT_TRUE(engine::NavMeshSystem::Current().HasMesh());
}

TEST_F(LoneKeeperTest, AWallOfSolidPropsStopsTheWalk) {
  Load({0, 0, 0}, [](engine::Scene& scene) {
    content::MakeSolid(scene, "Floor", content::Shape::Box, {0, -0.5f, 0}, {30, 1, 30}, {0, 1, 0, 1});
    content::MakeSolid(scene, "Wall", content::Shape::Box, {0, 1, 4}, {10, 2, 0.4f}, {1, 0, 0, 1});
  });
  RunSeconds(0.5f);
  world.System<engine::InputSystem>().SetAxis("Vertical", 1);
  // The farthest point is kept because a keeper that entered the wall and was pushed out again
  // would end at a harmless position.
  float farthest = 0;
  // Three seconds at 5 m/s would carry it about 15 m, far past the wall if nothing stopped it.
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames(1);
    farthest = std::max(farthest, keeper->transform().Position().z);
  }
  EXPECT_GT(farthest, 2.5f) << "walked up to the wall";
  // The wall's centre is at 4 and half its thickness is 0.2, so its near face is at 3.8. Taking
  // off 0.3 for the capsule gives 3.5, and 0.05 is allowed for contact.
  EXPECT_LT(farthest, 4 - 0.2f - 0.3f + 0.05f) << "the capsule never enters the wall";
  EXPECT_LT(keeper->GetComponent<engine::Rigidbody>()->Velocity().z, 0.5f) << "stopped, not pressing on";
  EXPECT_NEAR(keeper->transform().Position().y, 0, 0.05f);
}

TEST_F(LoneKeeperTest, SpawnWithoutGroundStaysPutAndSaysSoOnce) {
  // Opened before the load so that no early message is missed; the seven seconds then leave time
  // for a repeated one to show up in the count.
  engine::LogCapture log;
  Load({200, 5, 200});
  RunSeconds(7);
  // Exact equality is meant: a held keeper may not drift at all.
  EXPECT_EQ(keeper->transform().Position(), Vector3(200, 5, 200));
  EXPECT_EQ(log.Count("Keeper: no ground under"), 1);
}

}  // namespace
