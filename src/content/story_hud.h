// The story's part of a HUD: the dialogue box (portrait, speaker's name, typed
// text, NEXT) with its DialogueManager, the cut-scenes' SKIP button and
// confirmation panel with their TimelineManager, and the subtitle panel that
// subtitle tracks are bound to. Shared by the zoos and the story sandbox.
#pragma once

#include "content/hud_layers.h"
#include "engine/core/object.h"

namespace game {
class DialogueManager;
class TimelineManager;
}  // namespace game

namespace content {

struct StoryHud {
  engine::Ref<game::DialogueManager> dialogue;
  engine::Ref<game::TimelineManager> timelines;
  engine::Ref<engine::GameObject> subtitles;
};

StoryHud BuildStoryHud(engine::Scene& scene, HudLayers& layers);

}  // namespace content
