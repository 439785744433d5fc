// The story part of a zoo file as plain values: the guide character, the
// conversations, the guide's events through the chapters and the cut-scene
// timelines (shots, keyframes, tweens, subtitles and signals). Read and checked by
// story_script_reader.h; built into the scene by story_script.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/scripting/timeline_clips.h"

namespace content::zoo {

struct GuideSpec {
  std::string name;      // as the dialogue box shows it
  std::string portrait;  // the portrait sprite
  engine::Vector3 spawn{0, 0, 0};
  engine::Color coat{0.2f, 0.45f, 0.8f, 1};
};

enum class Speaker { Guide, Keeper };

struct ConversationSpec {
  std::string name;
  Speaker speaker = Speaker::Guide;
  std::vector<std::string> sentences;
  float fieldOfView = 22;
};

// A step of the guide: it either plays the first-visit cut-scene, or has the
// guide walk up to the keeper and hold a conversation. It starts at the zoo's
// start, after another event, or after a checkpoint.
struct GuideEventSpec {
  int id = 0;
  std::string name;  // the key prefix of its stored state
  int afterEvent = -1;    // index of the event whose completion starts it
  int afterChapter = -1;  // with afterCheckpoint: the checkpoint that starts it
  std::string afterCheckpoint;
  int conversation = -1;  // the conversation held on reaching the keeper
  bool intro = false;     // plays the first-visit cut-scene instead
  bool AtZooStart() const { return afterEvent < 0 && afterChapter < 0; }
};

enum class TrackKind { Camera, Animation, Tween, Subtitle, Signal };

struct ShotSpec {
  double start = 0, end = 0;
  engine::Vector3 from{0, 0, 0};    // where the camera stands, from the scene's anchor
  engine::Vector3 lookAt{0, 0, 0};  // what it looks at, from the anchor
};

// A key of an animation track: the bound object's pose at `time`, its
// position from its resting place and its rotation in Euler degrees.
struct KeySpec {
  double time = 0;
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 rotation{0, 0, 0};
};

struct TweenSpec {
  double start = 0, duration = 1;
  engine::Vector3 from{0, 0, 0}, to{0, 0, 0};  // from the bound object's resting place
  game::TransformTweenBehaviour::TweenType curve = game::TransformTweenBehaviour::TweenType::Linear;
};

struct SubtitleSpec {
  double start = 0, duration = 1;
  std::string text;
  int fontSize = 14;
  engine::Color color{1, 1, 1, 1};
};

struct SignalSpec {
  double time = 0;
  std::string signal;
};

struct TrackSpec {
  TrackKind kind = TrackKind::Signal;
  std::string stream;
  std::vector<ShotSpec> shots;
  std::vector<KeySpec> keys;
  std::vector<TweenSpec> tweens;
  std::vector<SubtitleSpec> subtitles;
  std::vector<SignalSpec> signals;
};

// When a timeline plays: at the very first visit (anchored at the keeper's
// spawn), or as every crate's delivery (anchored at the crate).
enum class TimelinePlay { FirstVisit, Delivery };

struct TimelineSpec {
  std::string name;
  TimelinePlay play = TimelinePlay::Delivery;
  double duration = 1;
  bool skippable = true;
  std::vector<TrackSpec> tracks;
};

struct StoryScriptSpec {
  std::optional<GuideSpec> guide;
  std::vector<ConversationSpec> conversations;
  std::vector<GuideEventSpec> guideEvents;
  std::vector<TimelineSpec> timelines;
};

}  // namespace content::zoo
