// StoryPainter: the drawn sprites of the story HUD and the arrows of the
// on-screen markers. Portraits ("portrait:NAME") are a face in the speaker's
// colours, "marker" a map pin; an off-screen marker gets a triangle on its
// edge side pointing at its target. The UI painter asks it first for every
// image with a sprite.
#pragma once

#include <string>

struct ImDrawList;

namespace engine {
class Image;
class World;
}  // namespace engine

namespace app {

struct StoryBox {
  float minX, minY, maxX, maxY;  // ImGui's frame: y grows downward
};

// True when it drew the image's sprite (the plain rectangle is then skipped).
bool PaintStorySprite(ImDrawList* list, const StoryBox& box, const engine::Image& image, float alpha);
// The arrows of every off-screen marker of the world.
void PaintMarkerArrows(ImDrawList* list, engine::World& world, float screenHeight);

}  // namespace app
