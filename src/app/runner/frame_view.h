// FrameView: what shows the frames the runner plays, i.e. the window. The
// headless run has none; the window implements it in app/window. The runner
// calls, per frame: PollEvents (input in), then World::Tick, then Draw, and
// Present; a screenshot is read after Draw and before Present.
#pragma once

#include <string>

#include "engine/math/vector.h"

namespace engine {
class World;
}

namespace app {

class FrameView {
 public:
  virtual ~FrameView() = default;
  // Before the first scene loads: the window hands the world its sound card.
  virtual void Attach(engine::World& /*world*/) {}
  // Feeds window events into the world's input; false once the player closed it.
  virtual bool PollEvents(engine::World& world) = 0;
  virtual void Draw(engine::World& world) = 0;
  virtual void Present() = 0;
  virtual bool WriteScreenshot(const std::string& path, std::string& error) = 0;
  // Drawable size in pixels, which cameras and the UI layout use.
  virtual engine::Vector2 PixelSize() const = 0;
};

}  // namespace app
