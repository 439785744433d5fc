/*
 * Builds the acted side of the story: markers over gates and stations, the walking guide,
 * conversations, guide events and cut-scenes. BuildStoryScript makes them in that order of need,
 * since guide events join the guide, the conversations and the intro, and then adds a delivery
 * cut-scene for each enclosure that has a crate. Afterwards control passes through events: a guide
 * event's start sends the guide walking or plays the intro, the end of the talk or timeline
 * completes it, and that completion can start another. Enclosures, chapters and checkpoints must
 * already exist, because listeners are attached straight to them.
 */
#include "content/zoo/story_script.h"

#include <algorithm>
#include <string>

#include "content/models/people_looks.h"
#include "content/story_hud.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/world.h"
#include "engine/markers/marker_layer.h"
#include "engine/markers/world_marker.h"
#include "engine/mesh/model.h"
#include "engine/nav/follower_agent.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/signal_receiver.h"
#include "engine/ui/ui_rect.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/player/camera_manager.h"
#include "game/scripting/dialogue.h"
#include "game/scripting/event_triggers.h"
#include "game/scripting/humanoid_behavior.h"
#include "game/scripting/timeline_events.h"
#include "game/scripting/timeline_handler.h"
#include "game/scripting/trigger_events.h"
#include "game/zoo/chapter.h"
#include "game/zoo/checkpoint_manager.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/guide_events.h"
#include "game/zoo/interactive_hud.h"

namespace content::zoo {

using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::Vector3;

namespace {

// What the story's pieces are made on.
struct StoryStage {
  Scene& scene;
  HudLayers& layers;
  const KeeperParts& keeper;
  // The object that every timeline's subtitle tracks are bound to; it comes from the story HUD,
  // which is therefore built before any timeline.
  Ref<GameObject> subtitles;
};

// A marker over the target whose button points the path at it. Stations may
// carry their interactive HUD already; they get the marker it looks for.
void Mark(GameObject& target, const std::string& label, float showWithin, bool clamp) {
  // An existing marker keeps its label and range, so the first call for an object wins.
  // BuildMarkers depends on this: its closing pass over all interactive HUDs would otherwise
  // replace labels such as ADOPT with an empty one.
  if (!target.GetComponent<engine::WorldMarker>()) {
    auto* marker = target.AddComponent<engine::WorldMarker>();
    marker->label = label;
    marker->showWithin = showWithin;
    marker->clampToEdge = clamp;
    marker->offset = {0, 2.5f, 0};
  }
  if (!target.GetComponent<game::InteractiveHUD>()) target.AddComponent<game::InteractiveHUD>();
}

// Enclosure gates show from anywhere, clamped to the screen edge; stations
// only nearby, where the keeper can read them.
void BuildMarkers(StoryStage& stage, const ZooSpec& zoo, const EnclosureParts& enclosures) {
  constexpr float kStationsWithin = 14;
  GameObject& layer = stage.scene.CreateGameObject("WorldMarkers", &stage.layers.Canvas().transform());
  layer.AddComponent<engine::UiRect>()->Stretch();
  layer.AddComponent<engine::MarkerLayer>();
  stage.layers.Put(layer, HudLayer::WorldMarkers);
  // Gates, enclosure specs and enclosures are parallel lists: index i must mean the same enclosure
  // in all three, or a gate would carry another enclosure's title.
  for (std::size_t i = 0; i < enclosures.gates.size(); ++i) {
    // A range of 0 means no distance limit here, unlike the stations' 14.
    Mark(*enclosures.gates[i], zoo.enclosures[i].title, 0, true);
    const game::AnimalEnlosureObjects& e = *enclosures.enclosures[i];
    // Holds pointers to the enclosure's fields, so an enclosure without some station simply has an
    // empty Ref there, which the loop below skips. A new kind of station needs a row here to get
    // its label.
    const std::pair<const Ref<GameObject>*, const char*> stations[] = {
        {&e.AnimalAdoptionStation, "ADOPT"},   {&e.FeedingStation, "FEED"},     {&e.AnimalControlStation, "CONTROL"},
        {&e.EnclosureCleaningStation, "CLEAN"}, {&e.ToyStation, "TOYS"},        {&e.SpecialInteractionStation, "PLAY"},
        {&e.AnimalShowerStation, "SHOWER"},     {&e.AnimalFeedingStaionLock, "UNLOCK"},
        {&e.AnimalControlLock, "UNLOCK"}};
    for (const auto& [station, label] : stations)
      if (*station) Mark(**station, label, kStationsWithin, false);
    // The rest of the enclosure's interactive HUDs (the purchase point).
    for (game::InteractiveHUD* hud : e.gameObject().GetComponentsInChildren<game::InteractiveHUD>(true))
      Mark(hud->gameObject(), hud->gameObject().Name() == "PurchasePoint" ? "BUY" : "", kStationsWithin, false);
  }
}

// All empty when the zoo has no guide. BuildConversations tests body to decide whether the guide
// can speak at all.
struct Guide {
  Ref<GameObject> body;
  Ref<game::HumanoidBehavior> human;
  Ref<engine::FollowerAgent> follower;
  Ref<GameObject> reach;
  Ref<game::CustomTriggerEnterEvent> reachEvent;
};

Guide BuildGuide(StoryStage& stage, const GuideSpec& spec) {
  Guide guide;
  GameObject& body = stage.scene.CreateGameObject("Guide");
  body.SetTag("Guide");
  body.transform().SetPosition(spec.spawn);
  engine::PersonLook look;
  look.shirt = spec.coat;
  look.hat = engine::HatStyle::SunHat;
  look.hatColor = {0.9f, 0.75f, 0.3f, 1};
  look.glasses = true;
  engine::AttachModel(body, engine::BuildPerson(look, "Guide"));
  // Kinematic, so the navigation agent moves the guide and physics does not push it about, while
  // the body and its capsule can still be noticed by the reach trigger.
  body.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* capsule = body.AddComponent<engine::CapsuleCollider>();
  capsule->SetCenter({0, 0.9f, 0});
  auto* agent = body.AddComponent<engine::NavMeshAgent>();
  agent->speed = 6;  // faster than the keeper walks, so it catches up
  agent->SetEnabled(false);  // until the guide first walks, when the zoo's mesh exists
  guide.follower = body.AddComponent<engine::FollowerAgent>();
  guide.follower->Player = &stage.keeper.keeper->transform();
  guide.human = body.AddComponent<game::HumanoidBehavior>();
  guide.human->CharacterName = spec.name;
  guide.body = &body;
  // The volume around the keeper the guide walks into.
  GameObject& reach = stage.scene.CreateGameObject("GuideReach", &stage.keeper.keeper->transform());
  reach.transform().SetLocalPosition({0, 1, 0});
  auto* sphere = reach.AddComponent<engine::SphereCollider>();
  sphere->SetRadius(2.2f);
  sphere->SetIsTrigger(true);
  guide.reachEvent = reach.AddComponent<game::CustomTriggerEnterEvent>();
  // Must match the tag set on the body above; otherwise the guide's arrival would go unnoticed and
  // its conversation would not begin.
  guide.reachEvent->TriggerTags = {"Guide"};
  // Kept off outside a walk, so a guide who happens to stand near the keeper does not count as
  // arriving.
  reach.SetActive(false);
  guide.reach = &reach;
  return guide;
}

// The focus camera sits in front of the speaker and looks at its face.
Ref<engine::VirtualCamera> FocusShot(Scene& scene, GameObject& speaker, const std::string& name) {
  // Parented to the speaker, so the shot keeps its angle as the speaker moves. It sits 2.2 up and
  // aims 1.5 above the speaker's origin, looking slightly down.
  GameObject& shot = scene.CreateGameObject(name + "Focus", &speaker.transform());
  shot.transform().SetLocalPosition({4.5f, 2.2f, 3.5f});  // from the side: speaker and listener both show
  auto* camera = shot.AddComponent<engine::VirtualCamera>();
  camera->lookAt = &speaker.transform();
  camera->lookAtOffset = {0, 1.5f, 0};
  return camera;
}

std::vector<Ref<game::DialogueTrigger>> BuildConversations(StoryStage& stage, const ZooSpec& zoo, const Guide& guide) {
  // Filled with one trigger per spec in spec order, because a guide event names its conversation
  // by index into this list.
  std::vector<Ref<game::DialogueTrigger>> triggers;
  const std::string portrait = zoo.script.guide ? zoo.script.guide->portrait : std::string();
  for (const ConversationSpec& spec : zoo.script.conversations) {
    // A line written for the guide falls to the keeper when the zoo has no guide: the portrait,
    // the focus shot and isPlayer all follow this one flag.
    const bool byGuide = spec.speaker == Speaker::Guide && guide.body;
    GameObject& speaker = byGuide ? *guide.body : *stage.keeper.keeper;
    auto* trigger = stage.scene.CreateGameObject("Conversation" + spec.name).AddComponent<game::DialogueTrigger>();
    trigger->isPlayer = !byGuide;
    trigger->isKinematic = byGuide;
    trigger->dialogues.Human = byGuide ? guide.human : Ref<game::HumanoidBehavior>();
    trigger->dialogues.CharacterImage = byGuide ? portrait : std::string("portrait:keeper");
    trigger->dialogues.FiledOfview = spec.fieldOfView;
    trigger->dialogues.Focus = FocusShot(stage.scene, speaker, spec.name);
    for (const std::string& line : spec.sentences) trigger->dialogues.dialogue.push_back({line, {}, {}});
    triggers.emplace_back(trigger);
  }
  return triggers;
}

// The story phase made chapter c's checkpoints in the order the file lists them.
Ref<game::CheckpointManager> FindCheckpoint(const ZooSpec& zoo, const StoryParts& story, int chapter,
                                            const std::string& name) {
  const auto& listed = zoo.story.chapters[chapter].checkpoints;
  const auto& made = story.chapters[chapter]->ChapterCheckpoints;
  // Walks both lists together and stops at the shorter one. An unknown name gives an empty Ref,
  // and the caller then links nothing.
  for (std::size_t k = 0; k < listed.size() && k < made.size(); ++k)
    if (listed[k].name == name) return made[k];
  return {};
}

// The guide walks up to the keeper and, on arriving, holds the conversation;
// its end completes the event.
void WireWalkAndTalk(StoryStage& stage, game::GuideEvent& event, const Guide& guide,
                     const Ref<game::DialogueTrigger>& conversation) {
  auto* goTo = event.gameObject().AddComponent<game::GuideGotoPlayerEvents>();
  goTo->Trigger = guide.reach;
  goTo->CTE_Event = guide.reachEvent;
  Ref<engine::FollowerAgent> follower = guide.follower;
  Ref<engine::Transform> keeper(&stage.keeper.keeper->transform());
  // Takes the keeper's transform rather than a position, so the guide goes on following a keeper
  // who walks away.
  event.On_Event_Start.AddListener([follower, keeper] {
    if (follower) follower->SetTarget(keeper.Get());
  });
  event.On_Event_Start.AddListener(*goTo, &game::GuideGotoPlayerEvents::AssignEvents_TriggerState, true);
  // Undoes what the start switched on. Left in place, the guide brushing against the keeper later
  // would start the conversation again.
  goTo->OnAI_ReachPlayer.AddListener(*goTo, &game::GuideGotoPlayerEvents::RemoveEvents_TriggerState, false);
  // Clears the target before the talk starts, so the guide stands still instead of trailing the
  // keeper through it.
  goTo->OnAI_ReachPlayer.AddListener([follower] {
    if (follower) follower->SetTarget(nullptr);
  });
  goTo->OnAI_ReachPlayer.AddListener(conversation, &game::DialogueTrigger::TriggerDialogue);
  // Each guide event needs a conversation of its own: listeners add up, so if two events shared
  // one, the end of a single talk would complete both.
  conversation->dialogues.DialogueEndEvent.AddListener(event, &game::GuideEvent::EventComplete);
}

// The intro plays, and its end completes the event.
void WireIntro(game::GuideEvent& event, game::TimelineController& intro) {
  event.On_Event_Start.AddListener(intro, &game::TimelineController::Play);
  // Only a played-out intro counts: quitting in the middle shows it again.
  intro.playableDirector->reachedEnd.AddListener(event, &game::GuideEvent::EventComplete);
}

void BuildGuideEvents(StoryStage& stage, const ZooSpec& zoo, const Guide& guide, const StoryParts& story,
                      const std::vector<Ref<game::DialogueTrigger>>& conversations,
                      game::TimelineController* intro, game::GameProgressManager& progress) {
  // Without guide events neither a manager nor a start listener is made.
  if (zoo.script.guideEvents.empty()) return;
  auto* manager = stage.scene.CreateGameObject("GuideEvents").AddComponent<game::GuideEventsManager>();
  std::vector<int> atStart;
  for (const GuideEventSpec& spec : zoo.script.guideEvents) {
    GameObject& object = stage.scene.CreateGameObject("GuideEvent" + spec.name, &manager->transform());
    auto* event = object.AddComponent<game::GuideEvent>();
    event->EventID = spec.id;
    event->EventName = spec.name;
    if (spec.intro && intro) WireIntro(*event, *intro);
    if (!spec.intro) WireWalkAndTalk(stage, *event, guide, conversations[spec.conversation]);
    if (spec.AtZooStart()) atStart.push_back(spec.id);
    // A negative value means no predecessor. Otherwise it is a position among the events made so
    // far, so it can only name one listed earlier: the third event may follow 0 or 1. The listener
    // passes on the id, which is a separate number from the position.
    if (spec.afterEvent >= 0)
      manager->GuideEvents[spec.afterEvent]->On_Event_Complete.AddListener(
          *manager, &game::GuideEventsManager::ActivateEvent, spec.id);
    // Starts the event when a named checkpoint of that chapter completes. An event may have both
    // kinds of predecessor; either one activates it.
    if (spec.afterChapter >= 0)
      if (Ref<game::CheckpointManager> cp = FindCheckpoint(zoo, story, spec.afterChapter, spec.afterCheckpoint))
        cp->OnCheckpointComplete.AddListener(*manager, &game::GuideEventsManager::ActivateEvent, spec.id);
    // Appended after the wiring, which keeps positions equal to spec order and means an event
    // never finds itself as its own predecessor.
    manager->GuideEvents.emplace_back(event);
  }
  // At every start: resume what was running, then begin the opening events
  // that never ran (running ones were just resumed, complete ones stay done).
  Ref<game::GuideEventsManager> events(manager);
  progress.EveryStartEvent.AddListener([events, atStart] {
    if (!events) return;
    events->CheckIfGuideEventActive();
    for (int id : atStart)
      for (const auto& e : events->GuideEvents)
        if (e && e->EventID == id && !e->GetActiveState() && !e->GetCompleteState()) events->ActivateEvent(id);
  });
}

// A cut-scene: its cameras, director and tracks, anchored at `anchor`.
game::TimelineController& BuildTimeline(StoryStage& stage, const TimelineSpec& spec, GameObject& parent,
                                        const Vector3& anchor, GameObject* tweened) {
  Scene& scene = stage.scene;
  // Holds everything that belongs to the playing cut-scene, so switching this one object on or off
  // switches the cameras, director and tracks together.
  GameObject& root = scene.CreateGameObject(spec.name + "Timeline", &parent.transform());
  GameObject& cameras = scene.CreateGameObject(spec.name + "Cameras", &root.transform());
  auto asset = std::make_shared<engine::TimelineAsset>();
  asset->name = spec.name;
  asset->fixedDuration = spec.duration;
  auto* director = root.AddComponent<engine::PlayableDirector>();
  director->playableAsset = asset;
  director->deactivateOnEnd = true;
  for (const TrackSpec& track : spec.tracks) {
    switch (track.kind) {
      case TrackKind::Camera: {
        // The stream name ties a track to the object it acts on: the Bind calls below must use the
        // same name as AddTrack, so each stream in a timeline needs a distinct name.
        auto& shots = asset->AddTrack<engine::CameraTrack>(track.stream);
        for (const ShotSpec& s : track.shots) {
          GameObject& shot = scene.CreateGameObject(spec.name + "Shot", &cameras.transform());
          // Shot positions are offsets from the anchor in world axes: with the anchor at (10, 0,
          // 5), a shot from (0, 3, -4) stands at (10, 3, 1). The parent's rotation plays no part.
          shot.transform().SetPosition(anchor + s.from);
          // The camera looks at a transform, not a point, so each shot gets an empty object to aim
          // at.
          GameObject& aim = scene.CreateGameObject(spec.name + "Aim", &cameras.transform());
          aim.transform().SetPosition(anchor + s.lookAt);
          auto* camera = shot.AddComponent<engine::VirtualCamera>();
          camera->lookAt = &aim.transform();
          shot.SetActive(false);
          shots.shots.push_back({s.start, s.end, camera});
        }
        break;
      }
      case TrackKind::Animation: {
        auto& keys = asset->AddTrack<engine::AnimationTrack>(track.stream);
        // With nothing to move, the track stays in the asset empty and unbound, and the other
        // tracks play as usual.
        if (!tweened) break;
        // Key positions are offsets from the resting local position: an object resting at y 1 with
        // a key of 5 goes to y 6. The key's rotation is used as given, not added to the resting
        // one.
        const Vector3 rest = tweened->transform().LocalPosition();
        for (const KeySpec& k : track.keys) keys.keys.push_back({k.time, rest + k.position, engine::Euler(k.rotation)});
        director->Bind(track.stream, tweened);
        break;
      }
      case TrackKind::Tween: {
        auto& clips = asset->AddTrack<engine::ClipTrack>(track.stream);
        if (!tweened) break;
        // World space here, unlike the animation keys, because the From and To markers hang under
        // the timeline's root and not under the moved object's parent. The position is read while
        // building, so the object must already be at its resting place.
        const Vector3 rest = tweened->transform().Position();
        for (const TweenSpec& t : track.tweens) {
          GameObject& from = scene.CreateGameObject(spec.name + "From", &root.transform());
          from.transform().SetPosition(rest + t.from);
          GameObject& to = scene.CreateGameObject(spec.name + "To", &root.transform());
          to.transform().SetPosition(rest + t.to);
          auto clip = std::make_shared<game::TransformTweenClip>();
          clip->Template.startLocation = &from.transform();
          clip->Template.endLocation = &to.transform();
          // The markers only ever get a position, so the tween must leave the object's rotation
          // alone.
          clip->Template.tweenRotation = false;
          clip->Template.tweenType = t.curve;
          clips.clips.push_back({"Tween", t.start, t.duration, 0, 0, clip});
        }
        director->Bind(track.stream, tweened);
        break;
      }
      case TrackKind::Subtitle: {
        auto& clips = asset->AddTrack<engine::ClipTrack>(track.stream);
        for (const SubtitleSpec& s : track.subtitles) {
          auto clip = std::make_shared<game::SubtitleClip>();
          clip->Template.text = s.text;
          clip->Template.fontSize = s.fontSize;
          clip->Template.color = s.color;
          clips.clips.push_back({"Subtitle", s.start, s.duration, 0.25, 0.25, clip});
        }
        director->Bind(track.stream, stage.subtitles.Get());
        break;
      }
      case TrackKind::Signal: {
        auto& signals = asset->AddTrack<engine::SignalTrack>(track.stream);
        for (const SignalSpec& s : track.signals) signals.markers.push_back({s.time, s.signal});
        // Sits on the root, the same object the track is bound to below. Only the name Shake is
        // answered here; another signal name needs its own On call to have an effect.
        auto* receiver = root.AddComponent<engine::SignalReceiver>();
        Ref<game::CameraManager> rig = stage.keeper.rig;
        receiver->On("Shake").AddListener(rig, &game::CameraManager::Shake);
        director->Bind(track.stream, &root);
        break;
      }
    }
  }
  auto* events = root.AddComponent<game::TimelineEvents>();
  events->SkipAble = spec.skippable;
  events->Cameras = &cameras;
  events->UsePlayer = true;
  events->ActivePlayer = true;
  // Stays off until the controller plays it, and deactivateOnEnd puts it back to rest after the
  // end.
  root.SetActive(false);
  // Placed beside the root rather than inside it: the root is inactive between plays, and a
  // controller in there would be inactive with it.
  auto* controller = scene.CreateGameObject(spec.name + "Launcher", &parent.transform())
                         .AddComponent<game::TimelineController>();
  controller->playableDirector = director;
  return *controller;
}

// The first timeline listed for an occasion wins and later ones for the same occasion are ignored.
// Null means the zoo has none, which both callers check.
const TimelineSpec* TimelineFor(const ZooSpec& zoo, TimelinePlay play) {
  for (const TimelineSpec& t : zoo.script.timelines)
    if (t.play == play) return &t;
  return nullptr;
}

}  // namespace

StoryScriptParts BuildStoryScript(Scene& scene, const ZooSpec& zoo, HudLayers& layers, const KeeperParts& keeper,
                                  const EnclosureParts& enclosures, const StoryParts& story,
                                  game::GameProgressManager& progress) {
  StoryStage stage{scene, layers, keeper, BuildStoryHud(scene, layers).subtitles};
  StoryScriptParts parts;
  // Cut-scenes take the keeper's animator over through this.
  keeper.keeper->AddComponent<game::TimelineHandler>();
  BuildMarkers(stage, zoo, enclosures);
  Guide guide;
  if (zoo.script.guide) guide = BuildGuide(stage, *zoo.script.guide);
  std::vector<Ref<game::DialogueTrigger>> conversations = BuildConversations(stage, zoo, guide);
  game::TimelineController* intro = nullptr;
  if (const TimelineSpec* spec = TimelineFor(zoo, TimelinePlay::FirstVisit)) {
    // Anchored where the keeper starts. Without a guide the moved object is null, so the intro
    // still has its cameras and subtitles but moves nobody.
    intro = &BuildTimeline(stage, *spec, scene.CreateGameObject("Intro"), zoo.keeperSpawn, guide.body.Get());
    // Without a guide event to play it, the intro plays at the very first visit.
    const bool byGuide = std::any_of(zoo.script.guideEvents.begin(), zoo.script.guideEvents.end(),
                                     [](const GuideEventSpec& e) { return e.intro; });
    // Only when no guide event plays the intro; with both in place the first visit would start it
    // twice.
    if (!byGuide) progress.OnFirstPlay.AddListener(*intro, &game::TimelineController::Play);
  }
  BuildGuideEvents(stage, zoo, guide, story, conversations, intro, progress);
  const TimelineSpec* delivery = TimelineFor(zoo, TimelinePlay::Delivery);
  for (const auto& enclosure : enclosures.enclosures) {
    game::AnimalDataManager* animals = enclosure->AnimalsDataManager.Get();
    // Needs the timeline, the animal data and a crate. An empty entry is still added when one is
    // missing, so deliveries[i] always belongs to enclosure i.
    if (!delivery || !animals || !animals->DeliveryBox) {
      parts.deliveries.emplace_back();
      continue;
    }
    GameObject& crate = *animals->DeliveryBox;
    GameObject& pen = enclosure->gameObject();
    // Each enclosure gets its own copy, since the shots and tweens are fixed around that
    // enclosure's crate. The crate must stand at its landing place now, because its position is
    // read here and not when the cut-scene plays.
    game::TimelineController& play = BuildTimeline(stage, *delivery, pen, crate.transform().Position(), &crate);
    // The cut-scene starts the tap game now; the crate's own wait goes.
    if (auto* standIn = crate.GetComponent<game::EventTriggersDelay>()) scene.world().Destroy(*standIn);
    // The crate has landed: the tap game begins.
    play.playableDirector->reachedEnd.AddListener(*animals, &game::AnimalDataManager::StartBoxTapGame);
    parts.deliveries.emplace_back(&play);
  }
  return parts;
}

}  // namespace content::zoo
