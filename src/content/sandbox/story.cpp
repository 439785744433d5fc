/*
 * Builds a scene with a talking guide, a crate cut-scene and an off-screen marker, plus a
 * component that plays and judges it by frame number. StoryCheck acts as the player in Update, on
 * a fixed schedule, and compares the results in LateUpdate of the same frame. The dialogue and the
 * timeline report back through listeners, which leave their findings in fields that later checks
 * read. Once a verdict is reached, finished_ stops both the input and the checks.
 */
#include "content/sandbox/story.h"

#include <cmath>
#include <string>

#include "content/keeper.h"
#include "content/hud_layers.h"
#include "content/sandbox/end_check.h"
#include "content/shapes.h"
#include "content/story_hud.h"
#include "content/ui_kit.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/markers/marker_layer.h"
#include "engine/markers/world_marker.h"
#include "engine/physics/rigidbody.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/signal_receiver.h"
#include "engine/ui/ui_rect.h"
#include "game/session/game_manager.h"
#include "game/scripting/dialogue_manager.h"
#include "game/scripting/humanoid_behavior.h"
#include "game/scripting/timeline_clips.h"
#include "game/scripting/timeline_events.h"
#include "game/scripting/timeline_manager.h"
#include "game/scripting/ui_manager.h"
#include "game/zoo/interactive_hud.h"

namespace content {

using engine::GameObject;
using engine::Ref;
using engine::Scene;

namespace {

// Frames after the scene's first frame.
constexpr long kTalkAt = 10;
// The presses at 60 and 90 bring up the second and third sentences; the one at 120 finds no more.
// This gives the first sentence 50 frames on screen and the second 30.
constexpr long kNextAt[] = {60, 90, 120};  // the last one ends the conversation
constexpr long kPlayAt = 130;
// At 60 fps this is about 1 s into the delivery, before the "landed" marker at 2.5 s, so the later
// skip has that marker to jump over.
constexpr long kSkipPanelAt = kPlayAt + 60;
// The pause lasts 30 frames, long enough to read the held time twice, on frames 200 and 219.
constexpr long kSkipAt = kSkipPanelAt + 30;
// In seconds. Both the timeline's fixed duration and the expected landing point of the skip come
// from it, so they change together.
constexpr double kDeliveryLength = 4;
const char* const kSentences[] = {"Welcome to the zoo!", "Your first lion is on its way.",
                                  "Tap the crate when it lands."};

// All six references must be set before the first Update: the schedule uses them without testing
// for null.
class StoryCheck : public engine::Component {
 public:
  Ref<game::DialogueTrigger> guide;
  Ref<game::DialogueManager> dialogue;
  Ref<game::TimelineController> delivery;
  Ref<game::TimelineManager> timelines;
  Ref<engine::PlayableDirector> director;
  Ref<game::UIManager> ui;

  // Frames are counted from here, so the schedule does not depend on how many frames ran before
  // this scene.
  void Start() override { first_ = engine::Time::FrameCount(); }

  // Input is given here and not in LateUpdate so that the checks of the same frame already see its
  // effect. The skip goes through the buttons' own clicks, which tests their wiring too.
  void Update() override {
    if (finished_) return;
    const long f = engine::Time::FrameCount() - first_;
    if (f == kTalkAt) guide->TriggerDialogue();
    for (long at : kNextAt)
      if (f == at) dialogue->DisplayNextSentence();
    if (f == kPlayAt) delivery->Play();
    if (f == kSkipPanelAt) timelines->SkipPanelButton->Click();
    if (f == kSkipAt) timelines->SkipButton->Click();
  }

  void LateUpdate() override {
    if (finished_) return;
    const long f = engine::Time::FrameCount() - first_;
    // Typing is compared on every frame a sentence is up, until the one before the next press:
    // frames 10 to 59 for the first sentence and 60 to 89 for the second.
    if (f >= kTalkAt && f < kNextAt[0]) CheckTyping(kSentences[0], f - kTalkAt);
    if (f >= kNextAt[0] && f < kNextAt[1]) CheckTyping(kSentences[1], f - kNextAt[0]);
    if (f == kTalkAt + 1) CheckFocus(true);
    // The press in this frame's Update must already have led to DialogueEnded, or ended_ is still
    // false here.
    if (f == kNextAt[2] && !ended_) Fail("the conversation did not end on its last next");
    if (f == kNextAt[2]) CheckFocus(false);
    if (f == kPlayAt + 1 && !(timelines->IsTimelinePlaying && ui->isFocus))
      Fail("the delivery did not take the controls");
    // Read ten frames into the pause and compared exactly on frame 219. A clock that stands still
    // gives the identical double, so no tolerance is needed.
    if (f == kSkipPanelAt + 10) heldAt_ = director->Time();
    if (f == kSkipAt - 1 && director->State() != engine::PlayState::Paused)
      Fail("the skip panel did not pause the delivery");
    if (f == kSkipAt - 1 && director->Time() != heldAt_) Fail("the paused delivery moved on");
    // The skip lands 0.1 s before the end and the frame plays on from there.
    if (f == kSkipAt && std::abs(director->Time() - (kDeliveryLength - 0.1 + 1.0 / 60)) > 1e-6)
      Fail("skip did not land 0.1 s before the end: " + std::to_string(director->Time()));
    // Frame 228 is three after the expected end on 225, so an ending that comes slightly late is
    // still recorded and reported with its frame.
    if (f == kSkipAt + 8) Finish();
  }

  // Checks the frame on arrival because ended_ alone could not tell an event that came too early
  // from one on time.
  void DialogueEnded() {
    if (engine::Time::FrameCount() - first_ != kNextAt[2]) Fail("the end event came off its frame");
    ended_ = true;
  }
  // Only records the frame; Finish compares it, once the signals have had their time to fire too.
  void TimelineEnded() {
    endFrame_ = engine::Time::FrameCount() - first_;
    engine::Log::Info("Story: the delivery ended on frame " + std::to_string(endFrame_));
  }
  void Arrived() { arrived_ = true; }
  void Landed() { landed_ = true; }

 private:
  // Typing advances on the very frame that starts a sentence, hence the + 1: on frame 10 framesIn
  // is 0 and the text must already show one frame's worth.
  void CheckTyping(const std::string& sentence, long framesIn) {
    const std::string want = game::DialogueManager::TypedPrefix(sentence, framesIn + 1);
    if (dialogue->dialogueText->text != want)
      Fail("frame " + std::to_string(framesIn) + " of '" + sentence + "' showed '" +
           dialogue->dialogueText->text + "', not '" + want + "'");
  }
  // While talking, the camera's object must be active at priority 20 and the UI must hold the
  // focus; afterwards the object is off, the priority is 0 and the focus is released. The field of
  // view has to read 22 both times.
  void CheckFocus(bool talking) {
    const auto& focus = *guide->dialogues.Focus;
    if (focus.gameObject().ActiveSelf() != talking || focus.priority != (talking ? 20 : 0) ||
        focus.fieldOfView != 22 || ui->isFocus != talking)
      Fail(std::string("the focus camera or controls were wrong ") + (talking ? "in" : "after") +
           " the conversation");
  }
  // Judges what can only be known after the end: the frame it came on, the signals and the
  // controls. Each mismatch returns at once, so this method gives a single verdict.
  void Finish() {
    finished_ = true;
    // From 0.1 s before the end, after the skip frame's own step: five more.
    if (endFrame_ != kSkipAt + 5)
      return Fail("the skipped delivery ended on frame " + std::to_string(endFrame_) +
                  ", expected " + std::to_string(kSkipAt + 5));
    // The jump to 3.9 s must pass over "landed" at 2.5 s without firing it, while normal play
    // still reaches "arrived" at 3.95 s.
    if (!arrived_ || landed_) return Fail("the skip fired the wrong signals");
    if (timelines->IsTimelinePlaying || ui->isFocus)
      return Fail("the skipped delivery left the controls taken");
    EndCheck(*this, 0, "Story: typing, next, focus camera, delivery, skip and hand-back on time");
  }
  void Fail(const std::string& why) {
    finished_ = true;
    EndCheck(*this, 1, "Story: " + why);
  }

  long first_ = 0;
  // Stays -1 if the end event never comes, which then fails the frame comparison in Finish.
  long endFrame_ = -1;
  double heldAt_ = -1;
  bool ended_ = false;
  bool arrived_ = false;
  bool landed_ = false;
  bool finished_ = false;
};

// The hat is a child of the body, so its numbers are local: its width of 0.9 shrinks with the
// body's 0.7 to 0.63, and it sits 1.05 above the body's centre.
game::DialogueTrigger& BuildGuide(Scene& scene) {
  GameObject& guide = MakeShape(scene, "Guide", Shape::Capsule, {2.5f, 1, 3}, {0.7f, 1, 0.7f}, {0.2f, 0.45f, 0.8f, 1});
  guide.AddComponent<engine::Rigidbody>()->SetIsKinematic(false);
  MakeShape(scene, "GuideHat", Shape::Cylinder, {0, 1.05f, 0}, {0.9f, 0.15f, 0.9f}, {0.9f, 0.75f, 0.3f, 1}, &guide.transform());
  auto* human = guide.AddComponent<game::HumanoidBehavior>();
  human->CharacterName = "Guide Gaby";
  auto* trigger = guide.AddComponent<game::DialogueTrigger>();
  trigger->isKinematic = true;
  trigger->dialogues.Human = human;
  trigger->dialogues.CharacterImage = "portrait:guide";
  // Quick cuts so the shots settle within the checked frames.
  trigger->dialogues.BlendModeStart = {engine::CameraBlendStyle::EaseInOut, 0.75f, {}};
  trigger->dialogues.BlendModeEnd = {engine::CameraBlendStyle::EaseInOut, 0.75f, {}};
  // The number of sentences and the presses in kNextAt belong together: a further sentence needs a
  // further press, or the talk will not end on the last one.
  for (const char* line : kSentences) trigger->dialogues.dialogue.push_back({line, {}, {}});
  GameObject& focus = scene.CreateGameObject("GuideFocus");
  focus.transform().SetPosition({1.5f, 2.4f, 9});
  auto* shot = focus.AddComponent<engine::VirtualCamera>();
  shot->lookAt = &guide.transform();
  // Raises the aim from the body's centre at height 1 to 1.6, so the shot frames the upper body.
  shot->lookAtOffset = {0, 0.6f, 0};
  trigger->dialogues.Focus = shot;
  return *trigger;
}

// The crate falls onto its spot under a cut-scene camera while a subtitle
// announces it; a signal marks its arrival just before the end.
engine::PlayableDirector& BuildDelivery(Scene& scene, GameObject& subtitles, StoryCheck& check) {
  // Starts at the same point as CrateSky, so the crate does not jump when the tween takes hold of
  // it.
  GameObject& crate = MakeShape(scene, "DeliveryCrate", Shape::Box, {-3, 12, 6}, {1.4f, 1.2f, 1.4f}, {0.7f, 0.5f, 0.25f, 1});
  GameObject& spot = scene.CreateGameObject("CrateSpot");
  // 0.6 is half the crate's height of 1.2, so it comes to rest with its underside on the floor's
  // top at y = 0.
  spot.transform().SetPosition({-3, 0.6f, 6});
  GameObject& sky = scene.CreateGameObject("CrateSky");
  sky.transform().SetPosition({-3, 12, 6});

  GameObject& timeline = scene.CreateGameObject("DeliveryTimeline");
  GameObject& cameras = scene.CreateGameObject("DeliveryCameras", &timeline.transform());
  GameObject& shotObject = scene.CreateGameObject("DeliveryShot", &cameras.transform());
  shotObject.transform().SetPosition({-9, 3, 1});
  auto* shot = shotObject.AddComponent<engine::VirtualCamera>();
  shot->lookAt = &crate.transform();
  shotObject.SetActive(false);


  auto asset = std::make_shared<engine::TimelineAsset>();
  asset->name = "Delivery";
  asset->fixedDuration = kDeliveryLength;
  asset->AddTrack<engine::CameraTrack>("Camera").shots = {{0, kDeliveryLength, shot}};
  auto drop = std::make_shared<game::TransformTweenClip>();
  drop->Template.startLocation = &sky.transform();
  drop->Template.endLocation = &spot.transform();
  drop->Template.tweenType = game::TransformTweenBehaviour::TweenType::Deceleration;
  asset->AddTrack<engine::ClipTrack>("Crate").clips = {{"Drop", 0, 2.5, 0, 0, drop}};
  auto say = std::make_shared<game::SubtitleClip>();
  say->Template.text = "Your lion has arrived! Tap the crate to open it.";
  say->Template.fontSize = 30;
  asset->AddTrack<engine::ClipTrack>("Subtitles").clips = {{"Line", 0.5, 3.2, 0.3, 0.3, say}};
  // "landed" lies in the skipped part; "arrived" in the last 0.1 s, which still plays.
  asset->AddTrack<engine::SignalTrack>("Events").markers = {{2.5, "landed"}, {3.95, "arrived"}};

  auto* events = timeline.AddComponent<game::TimelineEvents>();
  events->SkipAble = true;
  events->UsePlayer = true;
  events->ActivePlayer = true;
  events->Cameras = &cameras;
  auto* director = timeline.AddComponent<engine::PlayableDirector>();
  director->playableAsset = asset;
  director->deactivateOnEnd = true;
  // Bindings go by track name, so these strings must match the ones given to AddTrack. The camera
  // track has no binding here because its shot is set in the track itself.
  director->Bind("Crate", &crate);
  director->Bind("Subtitles", &subtitles);
  auto* receiver = timeline.AddComponent<engine::SignalReceiver>();
  receiver->On("arrived").AddListener(check, &StoryCheck::Arrived);
  receiver->On("landed").AddListener(check, &StoryCheck::Landed);
  // The signal track is bound to the object that carries the SignalReceiver, which passes each
  // marker on by its name.
  director->Bind("Events", &timeline);
  events->OnTimelineEnd.AddListener(check, &StoryCheck::TimelineEnded);
  // Switched off only after its bindings and listeners are in place. The launcher sits on an
  // object of its own, so it stays active and can start the delivery.
  timeline.SetActive(false);
  return *director;
}

// The enclosure stands at x = 40, far past the floor's edge at x = 15, so its marker has something
// off screen to point at. StoryCheck reads nothing from it.
void BuildMarkers(Scene& scene, HudLayers& layers) {
  GameObject& layer = scene.CreateGameObject("WorldMarkers", &layers.Canvas().transform());
  layer.AddComponent<engine::UiRect>()->Stretch();
  layer.AddComponent<engine::MarkerLayer>();
  layers.Put(layer, HudLayer::WorldMarkers);
  GameObject& pen = MakeShape(scene, "LionEnclosure", Shape::Box, {40, 0.5f, -5}, {6, 1, 6}, {0.8f, 0.6f, 0.3f, 1});
  auto* marker = pen.AddComponent<engine::WorldMarker>();
  marker->label = "LION";
  pen.AddComponent<game::InteractiveHUD>();
}

}  // namespace

void BuildStoryScene(Scene& scene) {
  MakeSolid(scene, "Floor", Shape::Box, {0, -0.5f, 0}, {30, 1, 30}, {0.45f, 0.7f, 0.35f, 1});
  auto* gameManager = scene.CreateGameObject("GameManager").AddComponent<game::GameManager>();
  KeeperParts keeper = BuildKeeper(scene, {0, 0, 0});
  FillGameManager(*gameManager, keeper);
  auto* ui = scene.CreateGameObject("UIManager").AddComponent<game::UIManager>();
  HudLayers layers(scene, "StoryCanvas");
  StoryHud hud = BuildStoryHud(scene, layers);

  // Created before the guide and the delivery because their listeners are bound to it. Its own
  // references can be filled only once those exist, at the end of this function.
  auto* check = scene.CreateGameObject("StoryCheck").AddComponent<StoryCheck>();
  game::DialogueManager& dialogue = *hud.dialogue;
  game::DialogueTrigger& guide = BuildGuide(scene);
  guide.dialogues.DialogueEndEvent.AddListener(*check, &StoryCheck::DialogueEnded);
  game::TimelineManager& timelines = *hud.timelines;
  engine::PlayableDirector& director = BuildDelivery(scene, *hud.subtitles, *check);
  auto* launcher = scene.CreateGameObject("DeliveryLauncher").AddComponent<game::TimelineController>();
  launcher->playableDirector = &director;
  BuildMarkers(scene, layers);

  check->guide = &guide;
  check->dialogue = &dialogue;
  check->delivery = launcher;
  check->timelines = &timelines;
  check->director = &director;
  check->ui = ui;
}

}  // namespace content
