#include "content/sandbox/focus_and_fade.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/keeper.h"
#include "content/sandbox/end_check.h"
#include "content/shapes.h"
#include "content/ui_kit.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget_group.h"
#include "game/session/game_manager.h"
#include "game/player/camera_focus.h"
#include "game/player/camera_manager.h"
#include "game/player/controller_input_manager.h"
#include "game/scripting/delay_trigger_event.h"
#include "game/scripting/fading.h"

namespace content {

using engine::Ref;

namespace {

// When each piece starts, in frames after the scene's first frame.
constexpr long kFocusAt = 10;
constexpr long kFadeAt = 20;
constexpr long kDelayAt = 30;

// The pieces' timings.
constexpr float kStartDelay = 0.5f;
constexpr float kStartEventDelay = 0;
constexpr float kFocusTimer = 2;
constexpr float kFocusRelease = 0.1f;  // the shot's fixed pause before letting the camera go
constexpr float kEndEventDelay = 0.5f;
constexpr float kFadeSpeed = 2;
constexpr float kFadeInWait = 0;
constexpr float kFadeOutWait = 1;
constexpr float kEventDelay = 3;

constexpr float kFramesPerSecond = 60;

// Frames until a scaled wait of `seconds` resumes at 60 fps: the first frame at
// or after its time. A wait begun while the frame's routines run (one wait
// after another) resumes in a later frame even when it is zero.
long WaitFrames(float seconds, bool chained) {
  const long frames = std::lround(std::ceil(seconds * kFramesPerSecond - 1e-3f));
  return chained ? std::max(1L, frames) : frames;
}

// A fade steps once a frame for 1/speed seconds, the first step in the frame
// its wait ends; its end event comes with the check of the frame after the last.
long FadeFrames(float speed) { return std::lround(std::ceil(kFramesPerSecond / speed - 1e-3f)); }

struct Firing {
  std::string name;
  long expected = 0;
  long fired = -1;
};

// Starts the pieces on their frames, records every event and state change
// with its frame, and ends the run on the first one off its frame.
class TimingCheck : public engine::Component {
 public:
  Ref<game::CameraFocus> focus;
  Ref<engine::VirtualCamera> shot;
  Ref<game::Fading> fading;
  Ref<engine::WidgetGroup> fader;
  Ref<game::DelayTriggerEvent> delay;
  Ref<game::ControllerInputManager> controls;
  Ref<engine::CameraDirector> director;

  void Start() override {
    first_ = engine::Time::FrameCount();
    Expect(first_);
  }

  void Update() override {
    WatchView();
    const long frame = engine::Time::FrameCount() - first_;
    if (frame == kFocusAt && focus) focus->Focus();
    if (frame == kFadeAt && fading)
      fading->DoFading(game::FadingMode::FadeIn, kFadeSpeed, kFadeInWait);
    if (frame == kDelayAt && delay) delay->TriggerEvent(kEventDelay);
  }

  void LateUpdate() override {
    if (finished_) return;
    WatchStates();
    const long now = engine::Time::FrameCount();
    for (const Firing& f : firings_)
      if (f.fired < 0 && f.expected <= now)
        return Fail(f.name + " did not fire on frame " + std::to_string(f.expected));
    if (std::all_of(firings_.begin(), firings_.end(),
                    [](const Firing& f) { return f.fired >= 0; })) {
      finished_ = true;
      EndCheck(*this, 0, "FocusAndFade: all " + std::to_string(firings_.size()) + " fired on time");
    }
  }

  // The fade's end event serves both fades; the fader's opacity tells which.
  void FadeEnded() {
    if (fader && fader->alpha >= 1) {
      Fired("FadeInEnd");
      // Straight back out, from inside the fade's own end event.
      if (fading) fading->DoFading(game::FadingMode::FadeOut, kFadeSpeed, kFadeOutWait);
    } else {
      Fired("FadeOutEnd");
    }
  }

  void Fired(const std::string& name) {
    if (finished_) return;
    const long now = engine::Time::FrameCount();
    auto it = std::find_if(firings_.begin(), firings_.end(),
                           [&](const Firing& f) { return f.name == name; });
    if (it == firings_.end())
      return Fail(name + " fired on frame " + std::to_string(now) + ", unasked");
    if (it->fired >= 0) return Fail(name + " fired again on frame " + std::to_string(now));
    it->fired = now;
    engine::Log::Info("FocusAndFade: " + name + " fired on frame " + std::to_string(now) +
                      " (expected " + std::to_string(it->expected) + ")");
    if (now != it->expected)
      Fail(name + " fired on frame " + std::to_string(now) + " instead of " +
           std::to_string(it->expected));
  }

 private:
  // The frames the pieces' timings give, counted from the scene's first frame.
  void Expect(long first) {
    const long focusCall = first + kFocusAt;
    const long live = focusCall + WaitFrames(kStartDelay, false);
    const long start = live + WaitFrames(kStartEventDelay, true);
    const long release = start + WaitFrames(kFocusTimer, true) + WaitFrames(kFocusRelease, true);
    const long end = release + WaitFrames(kEndEventDelay, true);
    const long fadeIn = first + kFadeAt + WaitFrames(kFadeInWait, false) + FadeFrames(kFadeSpeed);
    const long fadeOut = fadeIn + WaitFrames(kFadeOutWait, true) + FadeFrames(kFadeSpeed);
    const long delayed = first + kDelayAt + WaitFrames(kEventDelay, false);
    // The director picks its shot after the frame's routines: the next frame sees it.
    firings_ = {{"FocusLive", live},     {"ControlsOff", live},      {"ViewOnShot", live + 1},
                {"FocusStart", start},   {"FocusReleased", release}, {"ViewOffShot", release + 1},
                {"FocusEnd", end},       {"ControlsBack", end},      {"FadeInEnd", fadeIn},
                {"FadeOutEnd", fadeOut}, {"DelayedEvent", delayed}};
  }

  // The shot going live and being released, and the player's control, have
  // no events of their own: they are seen once a frame after the routines ran.
  void WatchStates() {
    const bool live = shot && shot->gameObject().ActiveSelf();
    if (live && !wasLive_) Fired("FocusLive");
    if (!live && wasLive_) Fired("FocusReleased");
    wasLive_ = live;
    if (!controls || engine::Time::FrameCount() - first_ < kFocusAt) return;
    const bool canControl = controls->CanControl;
    if (!canControl && hadControl_) Fired("ControlsOff");
    if (canControl && !hadControl_) Fired("ControlsBack");
    hadControl_ = canControl;
  }

  // Which shot the main camera shows, as the frame begins; the cut-away and
  // the return both blend.
  void WatchView() {
    if (!director || finished_) return;
    const bool onShot = shot && director->ActiveVirtualCamera() == shot.Get();
    if (onShot != viewOnShot_ && !director->IsBlending())
      return Fail(std::string("the view ") + (onShot ? "cut to" : "cut away from") +
                  " the shot without a blend");
    if (onShot && !viewOnShot_) Fired("ViewOnShot");
    if (!onShot && viewOnShot_) Fired("ViewOffShot");
    viewOnShot_ = onShot;
  }

  void Fail(const std::string& why) {
    finished_ = true;
    EndCheck(*this, 1, "FocusAndFade: " + why);
  }

  std::vector<Firing> firings_;
  long first_ = 0;
  bool wasLive_ = false;
  bool viewOnShot_ = false;
  bool hadControl_ = true;
  bool finished_ = false;
};

engine::WidgetGroup& BuildFader(engine::Scene& scene) {
  engine::GameObject& canvas = MakeCanvas(scene, "FadeCanvas");
  engine::GameObject& fader = scene.CreateGameObject("Fader", &canvas.transform());
  fader.AddComponent<engine::UiRect>()->Stretch();
  fader.AddComponent<engine::Image>()->color = {0, 0, 0, 1};
  auto* group = fader.AddComponent<engine::WidgetGroup>();
  fader.SetActive(false);
  return *group;
}

game::CameraFocus& BuildFocusShot(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateGameObject("FocusCam");
  camera.transform().SetPosition({6, 4, 6});
  auto* shot = camera.AddComponent<engine::VirtualCamera>();
  auto* focus = scene.CreateGameObject("FocusShot").AddComponent<game::CameraFocus>();
  focus->VirtualCameraFocus = shot;
  focus->LookAtPlayer = true;
  focus->StartDelay = kStartDelay;
  focus->StartEventDelay = kStartEventDelay;
  focus->FocusTimer = kFocusTimer;
  focus->EndEventDelay = kEndEventDelay;
  return *focus;
}

}  // namespace

void BuildFocusAndFadeScene(engine::Scene& scene) {
  MakeSolid(scene, "Floor", Shape::Box, {0, -0.5f, 0}, {20, 1, 20}, {0.45f, 0.7f, 0.35f, 1});
  auto* gameManager = scene.CreateGameObject("GameManager").AddComponent<game::GameManager>();
  KeeperParts keeper = BuildKeeper(scene, {0, 0, 0});
  FillGameManager(*gameManager, keeper);

  game::CameraFocus& focus = BuildFocusShot(scene);
  engine::WidgetGroup& fader = BuildFader(scene);
  auto* fading = scene.CreateGameObject("Fading").AddComponent<game::Fading>();
  fading->Fader = &fader;
  auto* delay = scene.CreateGameObject("DelayedEvent").AddComponent<game::DelayTriggerEvent>();

  auto* check = scene.CreateGameObject("TimingCheck").AddComponent<TimingCheck>();
  check->focus = &focus;
  check->shot = focus.VirtualCameraFocus;
  check->fading = fading;
  check->fader = &fader;
  check->delay = delay;
  check->controls = keeper.input;
  check->director = keeper.rig->CameraBrain;

  Ref<TimingCheck> checker(check);
  focus.On_VirtualCameraFocus_Start.AddListener(checker, &TimingCheck::Fired, std::string("FocusStart"));
  focus.On_VirtualCameraFocus_End.AddListener(checker, &TimingCheck::Fired, std::string("FocusEnd"));
  fading->OnFadeEnd.AddListener(checker, &TimingCheck::FadeEnded);
  delay->Events.AddListener(checker, &TimingCheck::Fired, std::string("DelayedEvent"));
}

}  // namespace content
