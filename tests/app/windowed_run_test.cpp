// A windowed run goes through the same frames as a headless one: a fake window
// records what the runner asks of it. The screenshot is read after the last
// frame is drawn and before it is presented; a window closed early means no
// screenshot and a failed run.
#include <gtest/gtest.h>

#include <sstream>

#include "app/runner/app_main.h"
#include "app/runner/frame_view.h"
#include "engine/camera/camera.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace app {
namespace {

struct Record {
  std::string calls;  // one letter a call: p(oll) d(raw) s(creenshot) P(resent)
  int closeAfterPolls = -1;
  engine::Vector2 cameraSize{0, 0};
};

class FakeWindow : public FrameView {
 public:
  explicit FakeWindow(Record& record) : record_(record) {}
  bool PollEvents(engine::World&) override {
    record_.calls += 'p';
    return record_.closeAfterPolls < 0 || --record_.closeAfterPolls >= 0;
  }
  void Draw(engine::World&) override {
    record_.calls += 'd';
    if (engine::Camera* camera = engine::Camera::Main()) record_.cameraSize = camera->PixelSize();
  }
  void Present() override { record_.calls += 'P'; }
  bool WriteScreenshot(const std::string&, std::string&) override {
    record_.calls += 's';
    return true;
  }
  engine::Vector2 PixelSize() const override { return {640, 480}; }

 private:
  Record& record_;
};

class WindowedRun : public ::testing::Test {
 protected:
  int Run(std::vector<std::string> args) {
    AppEnvironment env;
    env.registerScenes = [](engine::SceneManager& scenes) {
      scenes.Register("Yard", [](engine::Scene& scene) {
        auto& camera = scene.CreateGameObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
      });
    };
    env.openView = [this](const AppOptions&, std::string&) -> std::unique_ptr<FrameView> {
      return std::make_unique<FakeWindow>(record);
    };
    env.out = &out;
    env.err = &err;
    return AppMain(args, env);
  }

  Record record;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(WindowedRun, EveryFrameIsPolledDrawnAndPresentedAndTheShotComesBeforeTheLastPresent) {
  ASSERT_EQ(Run({"--scene", "Yard", "--frames", "3", "--screenshot", "x.png"}), 0) << err.str();
  EXPECT_EQ(record.calls, "pdPpdPpdsP");
  EXPECT_EQ(record.cameraSize, engine::Vector2(640, 480));
}

TEST_F(WindowedRun, AWindowClosedEarlyWritesNoScreenshotAndFails) {
  record.closeAfterPolls = 2;
  EXPECT_EQ(Run({"--scene", "Yard", "--frames", "5", "--screenshot", "x.png"}), 1);
  EXPECT_EQ(record.calls, "pdPpdPp");
  EXPECT_NE(err.str().find("no screenshot written"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace app
