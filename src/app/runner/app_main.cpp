/*
 * Runs one invocation from parsed arguments to exit code. AppMain answers help, bad arguments and
 * the prefs command itself and gives the rest to a Run, whose Execute sets up the world, script,
 * store and view in that order, loads the scene with one tick and lets a FrameLoop do the frames.
 * Finish then writes what was asked for and settles the code. The script, bot and view belong to
 * Run and are lent to the loop as plain pointers, null when unused.
 */
#include "app/runner/app_main.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/runner/autoplay.h"
#include "app/runner/frame_loop.h"
#include "app/runner/frame_stats.h"
#include "app/runner/frame_view.h"
#include "app/runner/input_script.h"
#include "app/runner/pointer_hit_test.h"
#include "app/runner/script_names.h"
#include "app/runner/script_player.h"
#include "app/runner/target_list.h"
#include "app/runner/state_digest.h"
#include "app/runner/stop_signal.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_recorder.h"
#include "engine/core/app_folders.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/nav/nav_mesh_system.h"
#include "engine/prefs/frame_commit.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/prefs_command.h"
#include "engine/services/app_links.h"

namespace app {

namespace {

constexpr int kUsageError = 2;
constexpr int kRunError = 1;

// The frame limit, or nothing for a run without one. Seconds round to the nearest frame: at 1/60 s
// a frame, 0.5 gives 30, while 0.001 rounds to 0 and is raised to 1, so a timed run has at least
// one frame.
std::optional<int> FramesToRun(const AppOptions& o) {
  if (o.benchFrames) return o.benchFrames;
  if (o.frames) return o.frames;
  if (o.seconds) return std::max(1, static_cast<int>(std::lround(*o.seconds / kFrameStep)));
  return std::nullopt;
}

// Build scenes come first, then development ones, as in "A, B; development: C". Without build
// scenes the first part reads "none".
std::string KnownScenes(const engine::SceneManager& scenes) {
  std::string list;
  for (const std::string& name : scenes.BuildOrder()) list += (list.empty() ? "" : ", ") + name;
  std::string development;
  for (const std::string& name : scenes.DevelopmentScenes())
    development += (development.empty() ? "" : ", ") + name;
  if (list.empty()) list = "none";
  return development.empty() ? list : list + "; development: " + development;
}

// Holds references to the options and environment, so both must outlive it. The constructor
// dereferences env.out and env.err, which therefore must not be null.
class Run {
 public:
  Run(const AppOptions& options, const AppEnvironment& env)
      : options_(options), env_(env), out_(*env.out), err_(*env.err) {}

  int Execute();

 private:
  bool OpenStore();
  bool SetUpWorld();
  bool LoadScript();
  bool OpenView();
  void StartAudio();
  bool WriteAudio();
  int Finish(FrameLoop& loop, bool ranAll);
  int ReportAutoplay(const FrameLoop& loop, int code);

  const AppOptions& options_;
  const AppEnvironment& env_;
  std::ostream& out_;
  std::ostream& err_;
  // Declared before the script, bot and view, so it is destroyed after them; a view attached to
  // the world goes while the world still exists.
  engine::World world_;
  std::string sceneName_;
  std::unique_ptr<ScriptPlayer> script_;
  std::unique_ptr<Autoplay> bot_;
  std::unique_ptr<FrameView> view_;
  engine::WavRecorder* recorder_ = nullptr;  // owned by the world's audio system
};

void Run::StartAudio() {
  if (view_) view_->Attach(world_);
  if (options_.audioOutPath.empty()) return;
  auto recorder = std::make_unique<engine::WavRecorder>();
  // The plain pointer is taken before the move, which empties the unique_ptr. WriteAudio reads the
  // samples through it, so the audio system has to keep this device until then.
  recorder_ = recorder.get();
  world_.System<engine::AudioSystem>().SetDevice(std::move(recorder));
}

bool Run::WriteAudio() {
  // Without --audio-out there is no recorder, and nothing to write counts as success.
  if (!recorder_) return true;
  std::string error;
  if (!recorder_->Write(options_.audioOutPath, error)) {
    err_ << "zookeeper: audio not written: " << error << "\n";
    return false;
  }
  char line[160];
  float peak = recorder_->Peak();
  // The peak is shown against full scale: 0.5 gives 20 * log10(0.5), about -6.0 dBFS. Silence
  // prints -120, since the logarithm of 0 is minus infinity.
  std::snprintf(line, sizeof line, "zookeeper: wrote %s (%.2f s, peak %.3f = %.1f dBFS)\n",
                options_.audioOutPath.c_str(),
                static_cast<double>(recorder_->Samples().size()) / engine::WavRecorder::kRate,
                static_cast<double>(peak), peak > 0 ? 20 * std::log10(static_cast<double>(peak)) : -120.0);
  out_ << line;
  for (const engine::WavRecorder::Cue& cue : recorder_->Cues()) {
    std::snprintf(line, sizeof line, "zookeeper: sound at %7.3f s: %s%s\n", cue.seconds, cue.clip.c_str(),
                  cue.volume > 0 ? "" : " (muted)");
    out_ << line;
  }
  return true;
}

// A run that could not keep its progress does not start, unless asked to.
bool Run::OpenStore() {
  engine::PreferenceStore& store = engine::PreferenceStore::Current();
  // Tested before IsPersistent, so --no-save detaches a store that could be written as well as one
  // that could not.
  if (options_.noSave) {
    engine::PreferenceStore::DetachToMemory();
    err_ << "zookeeper: --no-save: this run keeps no progress\n";
    return true;
  }
  if (store.IsPersistent()) return true;
  // The store has logged why, with its path.
  err_ << "zookeeper: the game does not start, since it could not keep your progress; free "
          "some space or fix the folder, or play without saving: zookeeper --no-save\n";
  return false;
}

bool Run::SetUpWorld() {
  engine::InstallPreferenceFrameCommit(world_);
  engine::InstallNavigation(world_);
  InstallPointerHitTest(world_.System<engine::InputSystem>());
  // Seeded before the scenes are registered and loaded, so random draws made there also follow
  // from the seed.
  if (options_.seed) engine::Random::Seed(*options_.seed);
  if (env_.registerScenes) env_.registerScenes(world_.Scenes());
  const auto& order = world_.Scenes().BuildOrder();
  // --scene wins; otherwise the first scene of the build order starts. With neither, the name
  // stays empty and the run stops below.
  sceneName_ = options_.scene.empty() && !order.empty() ? order.front() : options_.scene;
  if (sceneName_.empty()) {
    err_ << "zookeeper: no scenes are registered\n";
    return false;
  }
  if (!world_.Scenes().IsRegistered(sceneName_)) {
    err_ << "zookeeper: unknown scene '" << sceneName_
         << "' (scenes: " << KnownScenes(world_.Scenes()) << ")\n";
    return false;
  }
  return true;
}

bool Run::LoadScript() {
  if (options_.scriptPath.empty()) return true;
  InputScript script = LoadInputScript(options_.scriptPath);
  // Names are checked against the world's input system, so SetUpWorld must have run before this.
  for (ScriptError& e : CheckScriptNames(script.commands, world_.System<engine::InputSystem>()))
    script.errors.push_back(std::move(e));
  // Puts both kinds of error in line order. The sort is stable, so on one line the loader's errors
  // stay ahead of the name errors. All are printed before the script is refused.
  std::stable_sort(script.errors.begin(), script.errors.end(),
                   [](const ScriptError& a, const ScriptError& b) { return a.line < b.line; });
  for (const ScriptError& e : script.errors)
    err_ << options_.scriptPath << ":" << e.line << ": " << e.message << "\n";
  if (!script.Ok()) return false;
  script_ = std::make_unique<ScriptPlayer>(std::move(script.commands));
  return true;
}

bool Run::OpenView() {
  if (options_.headless) return true;
  // This text stands when the environment has no view factory; a factory that fails can replace it
  // with its own reason.
  std::string error = "this build has no window";
  if (env_.openView) view_ = env_.openView(options_, error);
  if (view_) return true;
  err_ << "zookeeper: " << error << "\n"
       << "Play headless:   " << env_.program << " --headless --scene " << sceneName_ << " --seconds 60\n"
       << "or under Xvfb:   "
       << XvfbHint(env_.program, "--scene " + sceneName_ + " --frames 600 --screenshot zoo.png") << "\n";
  return false;
}

int Run::Execute() {
  // Wrong scenes and scripts end with code 2 before a window opens or the store is checked; a
  // store or display that fails ends with code 1.
  if (!SetUpWorld() || !LoadScript()) return kUsageError;
  if (!OpenStore() || !OpenView()) return kRunError;
  StartAudio();
  if (options_.headless) InstallStopSignals();
  // Headless, the log is the run's output: the game may not switch it off.
  engine::Log::PinEnabled(options_.headless);
  FrameLoop loop(
      world_, {static_cast<float>(options_.size.width), static_cast<float>(options_.size.height)});
  loop.SetView(view_.get());
  loop.SetScript(script_.get());
  if (options_.autoplay) bot_ = std::make_unique<Autoplay>();
  loop.SetAutoplay(bot_.get());
  // A bench run is left unpaced even with a window, since waiting between frames would spoil its
  // timings. Headless runs are unpaced too.
  loop.SetPaced(view_ && !options_.benchFrames);
  world_.TimeFixedSteps(options_.benchFrames.has_value());
  // Set before the tick below, so the link is in place when the first scene loads.
  if (!options_.launchLink.empty()) world_.System<engine::AppLinks>().SetLaunchUrl(options_.launchLink);
  // The scene loads at the end of this first frame; script time starts after it.
  world_.Scenes().LoadScene(sceneName_);
  // Ticked directly, outside loop.Run, so this frame is not part of the limit handed to the loop.
  world_.Tick(kFrameStep);
  std::optional<int> frames = FramesToRun(options_);
  int ran = loop.Run(frames, !options_.screenshotPath.empty());
  // A run without a limit counts as complete whenever it stops. With --frames 600, a stop after
  // 200 gives false, and Finish then refuses the screenshot.
  return Finish(loop, !frames || ran == *frames);
}

// Success hands back the code it was given, so an earlier failure such as an unwritten screenshot
// still shows. Anything else gives 1; a bot with neither success nor failure was cut off by the
// frame limit.
int Run::ReportAutoplay(const FrameLoop& loop, int code) {
  char line[160];
  if (bot_->Succeeded()) {
    std::snprintf(line, sizeof line, "finished the first chapter in %.1f s of game time with %d clicks",
                  bot_->FinishedAt(), bot_->Clicks());
    out_ << "zookeeper: autoplay " << line << "\n";
    return code;
  }
  std::snprintf(line, sizeof line, " (after %.1f s of game time, %d clicks)", loop.Time(), bot_->Clicks());
  err_ << "zookeeper: autoplay "
       << (bot_->Failure() ? *bot_->Failure() : std::string("ran out of time before the chapter was done")) << line
       << "\n";
  return kRunError;
}

// Each step may raise the code but none clears an earlier failure, and later reports still print
// after one.
int Run::Finish(FrameLoop& loop, bool ranAll) {
  engine::Log::FlushRepeats();
  int code = 0;
  if (!options_.screenshotPath.empty() && !ranAll) {
    err_ << "zookeeper: the run ended early; no screenshot written\n";
    code = kRunError;
  } else if (!options_.screenshotPath.empty()) {
    std::string error;
    // The view is not null here: CheckCombination refuses --screenshot with --headless, and a
    // windowed run without a view has already stopped in OpenView.
    if (view_->WriteScreenshot(options_.screenshotPath, error)) {
      out_ << "zookeeper: wrote " << options_.screenshotPath << "\n";
    } else {
      err_ << "zookeeper: screenshot not written: " << error << "\n";
      code = kRunError;
    }
    loop.PresentHeld();
  }
  if (!WriteAudio()) code = kRunError;
  if (options_.benchFrames)
    out_ << "zookeeper: " << FormatFrameReport(loop.FrameSamples(), view_ != nullptr) << "\n";
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", loop.Time());
  out_ << "zookeeper: ran " << loop.FramesRun() << " frames (" << seconds << " s) of '"
       << sceneName_ << "'\n";
  // A script failure makes the run fail. Lines the run was too short to reach only earn a warning
  // and leave the code alone.
  if (script_ && script_->Failure()) {
    err_ << options_.scriptPath << ":" << script_->Failure()->line << ": " << script_->Failure()->message
         << "\n";
    code = kRunError;
  } else if (script_ && script_->NotStarted() > 0) {
    err_ << "zookeeper: " << script_->NotStarted() << " script line(s) came after the run ended\n";
  }
  if (bot_) code = ReportAutoplay(loop, code);
  if (options_.listPattern) PrintScreenTargets(world_, loop.ScreenSize(), *options_.listPattern, out_);
  if (options_.digest)
    out_ << "zookeeper: state digest " << FormatDigest(DigestState(world_)) << "\n";
  if (world_.QuitRequested()) {
    out_ << "zookeeper: the scene ended the run with exit code " << world_.ExitCode() << "\n";
    // The scene's own code counts only if nothing failed before: after a failed screenshot, a
    // scene that quits with 3 still gives 1.
    if (code == 0) code = world_.ExitCode();
  }
  // Saving comes last and overrides even the scene's exit code, so lost progress is reported as 1.
  // With --no-save there is nothing to keep.
  if (!options_.noSave && !engine::PreferenceStore::Current().Save()) {
    err_ << "zookeeper: the preferences could not be saved to "
         << engine::PreferenceStore::Current().Path().string() << "\n";
    code = kRunError;
  }
  return code;
}

}  // namespace

int AppMain(const std::vector<std::string>& args, const AppEnvironment& env) {
  // Done before anything else because the name decides the data and config folders, which the
  // prefs command needs as much as a game run does.
  if (!env.applicationName.empty()) engine::SetApplicationName(env.applicationName);
  ParsedCommandLine parsed = ParseCommandLine(args);
  if (!parsed.Ok()) {
    *env.err << "zookeeper: " << parsed.error << "\n";
    return kUsageError;
  }
  const AppOptions& options = parsed.options;
  if (options.help) {
    *env.out << UsageText(env.program);
    return 0;
  }
  if (options.prefsCommand) return engine::RunPrefsCommand(options.prefsArgs, *env.out, *env.err, env.keyTypes);
  // Run keeps references into `parsed`, which lives on this stack frame until Execute returns.
  Run run(options, env);
  return run.Execute();
}

}  // namespace app
