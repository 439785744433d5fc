/*
 * Turns the optional story fields of a zoo file's root into plain specs, with one small function
 * per kind of object and a check as each value is read. The order of reading matters.
 * Conversations come before guide events because their count bounds an event's conversation index,
 * and timelines come before them because an intro event needs a first-visit timeline. The zoo's
 * chapters must already be filled in, since checkpoint names are looked up there.
 */
#include "content/zoo/story_script_reader.h"

#include <algorithm>

namespace content::zoo {

namespace {

using spec::Node;
using spec::UniqueNames;
using Tween = game::TransformTweenBehaviour::TweenType;

GuideSpec ReadGuide(const Node& node) {
  node.Object({"name", "portrait", "spawn", "coat"});
  GuideSpec guide{node["name"].Text(), node["portrait"].Text(), node["spawn"].Vector(), {}};
  if (node.Has("coat")) guide.coat = node["coat"].Colour();
  return guide;
}

ConversationSpec ReadConversation(const Node& node) {
  node.Object({"name", "speaker", "sentences", "fieldOfView"});
  ConversationSpec c;
  c.name = node["name"].Text();
  c.speaker = node["speaker"].OneOf<Speaker>({{"guide", Speaker::Guide}, {"keeper", Speaker::Keeper}});
  for (const Node& line : node["sentences"].List(1)) c.sentences.push_back(line.Text(true));
  if (node.Has("fieldOfView")) {
    c.fieldOfView = node["fieldOfView"].Positive();
    // A perspective view needs an angle under 180 degrees. When the field is absent, the default
    // of 22 from ConversationSpec stands.
    if (c.fieldOfView >= 180) node["fieldOfView"].Refuse("must be below 180");
  }
  return c;
}


// `earlier` holds the events read so far, without this one, so an event can follow neither itself
// nor a later one and the chain of events cannot loop.
GuideEventSpec ReadGuideEvent(const Node& node, const ZooSpec& zoo, std::size_t conversations,
                              const std::vector<GuideEventSpec>& earlier) {
  node.Object({"id", "name", "startsAfter", "conversation", "intro"});
  GuideEventSpec e;
  e.id = node["id"].Price();
  e.name = node["name"].Text();
  // Without this field both afterEvent and afterChapter stay at -1, which AtZooStart() takes as a
  // start with the zoo.
  if (node.Has("startsAfter")) {
    Node after = node["startsAfter"];
    after.Object({"event", "chapter", "checkpoint"});
    if (after.Has("event")) {
      if (after.Has("chapter") || after.Has("checkpoint")) after.Refuse("starts after an event or a checkpoint, not both");
      const std::string name = after["event"].Text();
      // Stores the position, not the name: with earlier events "hello" and "feed", the name "feed"
      // gives 1. The initial -1 doubles as the mark for no match.
      for (std::size_t i = 0; i < earlier.size(); ++i)
        if (earlier[i].name == name) e.afterEvent = static_cast<int>(i);
      if (e.afterEvent < 0) after["event"].Refuse("'" + name + "' is not an earlier guide event");
    } else {
      // The bound given here keeps the subscript into chapters below in range, so the chapter has
      // to be read before its checkpoints are searched.
      e.afterChapter = after["chapter"].Index(zoo.story.chapters.size());
      e.afterCheckpoint = after["checkpoint"].Text();
      // Only the named chapter is searched; a checkpoint of the same name in another chapter does
      // not count.
      bool known = false;
      for (const CheckpointSpec& cp : zoo.story.chapters[e.afterChapter].checkpoints)
        known = known || cp.name == e.afterCheckpoint;
      if (!known)
        after["checkpoint"].Refuse("'" + e.afterCheckpoint + "' is not a checkpoint of chapter " +
                                   std::to_string(e.afterChapter));
    }
  }
  if (node.Has("intro")) e.intro = node["intro"].Bool();
  // Equal flags mean both or neither: an intro with a conversation is refused, and so is an event
  // with no conversation whose intro is absent or false. An explicit false beside a conversation
  // passes.
  if (e.intro == node.Has("conversation"))
    node.Refuse("a guide event holds a conversation or plays the intro: exactly one of the two");
  if (!e.intro) e.conversation = node["conversation"].Index(conversations);
  return e;
}

// A time inside the timeline.
double Moment(const Node& node, double duration) {
  const double t = node.Number();
  // Both ends are allowed, so a key may sit exactly at the timeline's last moment.
  if (t < 0 || t > duration) node.Refuse("is outside the timeline's 0.." + std::to_string(duration) + " s");
  return t;
}

// A clip's start and length, kept inside the timeline.
void Span(const Node& node, double duration, double& start, double& length) {
  start = Moment(node["start"], duration);
  length = node["duration"].Positive();
  // The small tolerance absorbs rounding in the sum: in doubles, 0.1 + 0.2 comes out slightly
  // above 0.3. In a 10 s timeline, a clip starting at 8 may last 2 s but not 2.5 s.
  if (start + length > duration + 1e-6) node["duration"].Refuse("runs past the end of the timeline");
}

// The kind decides which one list is read; the other lists of the TrackSpec stay empty. Times are
// checked against `duration`, the length of the enclosing timeline.
TrackSpec ReadTrack(const Node& node, double duration) {
  node.Object({"kind", "stream", "shots", "keys", "tweens", "subtitles", "signals"});
  TrackSpec t;
  t.kind = node["kind"].OneOf<TrackKind>({{"camera", TrackKind::Camera},
                                          {"animation", TrackKind::Animation},
                                          {"tween", TrackKind::Tween},
                                          {"subtitle", TrackKind::Subtitle},
                                          {"signal", TrackKind::Signal}});
  t.stream = node["stream"].Text();
  switch (t.kind) {
    case TrackKind::Camera:
      for (const Node& shot : node["shots"].List(1)) {
        shot.Object({"start", "end", "from", "lookAt"});
        ShotSpec s{Moment(shot["start"], duration), Moment(shot["end"], duration), shot["from"].Vector(),
                   shot["lookAt"].Vector()};
        if (s.end <= s.start) shot["end"].Refuse("must come after start");
        t.shots.push_back(s);
      }
      break;
    case TrackKind::Animation:
      for (const Node& key : node["keys"].List(2)) {
        key.Object({"time", "position", "rotation"});
        KeySpec k{Moment(key["time"], duration), key["position"].Vector(), {0, 0, 0}};
        if (key.Has("rotation")) k.rotation = key["rotation"].Vector();
        // Times must rise strictly, so keys at 0, 1 and 1 are refused at the third. Neighbouring
        // keys therefore have a real interval between them.
        if (!t.keys.empty() && k.time <= t.keys.back().time) key["time"].Refuse("must come after the key before");
        t.keys.push_back(k);
      }
      break;
    case TrackKind::Tween:
      for (const Node& clip : node["tweens"].List(1)) {
        clip.Object({"start", "duration", "from", "to", "curve"});
        TweenSpec s;
        Span(clip, duration, s.start, s.duration);
        s.from = clip["from"].Vector();
        s.to = clip["to"].Vector();
        s.curve = clip["curve"].OneOf<Tween>({{"Linear", Tween::Linear},
                                              {"Deceleration", Tween::Deceleration},
                                              {"Harmonic", Tween::Harmonic}});
        t.tweens.push_back(s);
      }
      break;
    case TrackKind::Subtitle:
      for (const Node& clip : node["subtitles"].List(1)) {
        clip.Object({"start", "duration", "text", "fontSize", "color"});
        SubtitleSpec s;
        Span(clip, duration, s.start, s.duration);
        s.text = clip["text"].Text();
        // Index is used here as a bounded whole-number read, with 200 as the limit.
        if (clip.Has("fontSize")) s.fontSize = clip["fontSize"].Index(200);
        if (clip.Has("color")) s.color = clip["color"].Colour();
        t.subtitles.push_back(s);
      }
      break;
    case TrackKind::Signal:
      for (const Node& marker : node["signals"].List(1)) {
        marker.Object({"time", "signal"});
        // The table lists the accepted signals, so a new signal needs an entry here.
        SignalSpec s{Moment(marker["time"], duration),
                     marker["signal"].OneOf<std::string>({{"Shake", "Shake"}})};
        t.signals.push_back(s);
      }
      break;
  }
  return t;
}

// The streams a timeline may bind, by where it plays and the track's kind.
void CheckStream(const Node& node, TimelinePlay play, const TrackSpec& t) {
  std::string want;
  switch (t.kind) {
    case TrackKind::Camera: want = "Camera"; break;
    case TrackKind::Subtitle: want = "Subtitles"; break;
    case TrackKind::Signal: want = "Events"; break;
    case TrackKind::Animation:
    // Only these two kinds depend on where the timeline plays: a delivery moves the crate, the
    // first visit moves the guide.
    case TrackKind::Tween: want = play == TimelinePlay::Delivery ? "Crate" : "Guide"; break;
  }
  if (t.stream != want) node["stream"].Refuse("'" + t.stream + "' cannot be bound here; this track binds '" + want + "'");
}

TimelineSpec ReadTimeline(const Node& node) {
  node.Object({"name", "play", "duration", "skippable", "tracks"});
  TimelineSpec t;
  t.name = node["name"].Text();
  t.play = node["play"].OneOf<TimelinePlay>({{"firstVisit", TimelinePlay::FirstVisit}, {"delivery", TimelinePlay::Delivery}});
  t.duration = node["duration"].Positive();
  if (node.Has("skippable")) t.skippable = node["skippable"].Bool();
  UniqueNames streams;
  for (const Node& track : node["tracks"].List(1)) {
    // The track is stored first because the two checks below read it back from the list.
    t.tracks.push_back(ReadTrack(track, t.duration));
    CheckStream(track, t.play, t.tracks.back());
    // As the kind fixes the stream, unique streams also limit the kinds: an animation and a tween
    // track would bind the same object and cannot share a timeline.
    streams.Add(track["stream"], t.tracks.back().stream);
  }
  return t;
}

}  // namespace

StoryScriptSpec ReadStoryScript(const Node& root, const ZooSpec& zoo) {
  StoryScriptSpec script;
  if (root.Has("guide")) script.guide = ReadGuide(root["guide"]);
  UniqueNames names;
  if (root.Has("conversations"))
    for (const Node& c : root["conversations"].List(0)) {
      script.conversations.push_back(ReadConversation(c));
      names.Add(c["name"], script.conversations.back().name);
    }
  // Indexed by the value of TimelinePlay, so another enumerator there needs another slot here.
  bool plays[2] = {false, false};
  if (root.Has("timelines")) {
    UniqueNames timelines;
    for (const Node& t : root["timelines"].List(0)) {
      script.timelines.push_back(ReadTimeline(t));
      timelines.Add(t["name"], script.timelines.back().name);
      bool& seen = plays[static_cast<int>(script.timelines.back().play)];
      if (seen) t["play"].Refuse("a second timeline for the same moment");
      seen = true;
    }
  }
  if (root.Has("guideEvents")) {
    Node events = root["guideEvents"];
    // Checked before the list is read, so even an empty list is refused without a guide.
    if (!script.guide) events.Refuse("guide events need a guide");
    UniqueNames eventNames;
    for (const Node& e : events.List(0)) {
      // The event is read in full before push_back adds it, which is why the list passed in holds
      // only its predecessors.
      script.guideEvents.push_back(ReadGuideEvent(e, zoo, script.conversations.size(), script.guideEvents));
      eventNames.Add(e["name"], script.guideEvents.back().name);
      if (script.guideEvents.back().intro && !plays[static_cast<int>(TimelinePlay::FirstVisit)])
        e["intro"].Refuse("there is no firstVisit timeline to play");
    }
  }
  return script;
}

}  // namespace content::zoo
