// The command line of `zookeeper`: what to run (a scene, for how long, with
// which input script and seed), whether in a window or headless, and the
// window's extras (size, screenshot, frame-time benchmark). `prefs ...` is a
// command of its own and keeps its words for RunPrefsCommand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct WindowSize {
  int width = 1280;
  int height = 720;
};

// Auto: shadows on a GPU, off on software OpenGL, where they cost too much.
enum class ShadowMode { Auto, On, Off };

struct AppOptions {
  bool help = false;
  bool headless = false;
  bool digest = false;  // print the state digest at the end
  bool autoplay = false;  // the bot plays the first chapter
  bool noSave = false;  // play from a snapshot of the store and keep nothing
  std::string scene;    // empty: the first scene of the build order
  std::optional<int> frames;
  std::optional<double> seconds;
  std::string scriptPath;
  std::string launchLink;  // the address the game is opened through
  std::optional<std::uint32_t> seed;
  WindowSize size;
  std::string screenshotPath;
  std::string audioOutPath;  // record the mixer's output here instead of playing it
  ShadowMode shadows = ShadowMode::Auto;
  std::optional<int> benchFrames;
  std::optional<std::string> listPattern;  // print what a script can press, then exit
  bool prefsCommand = false;
  std::vector<std::string> prefsArgs;
};

struct ParsedCommandLine {
  AppOptions options;
  std::string error;  // empty when the words made sense
  bool Ok() const { return error.empty(); }
};

// `args` are the words after the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
// "WxH" with both sides whole numbers from 1 to 16384.
std::optional<WindowSize> ParseWindowSize(const std::string& text);
// `program` is the command as the hints should spell it.
std::string UsageText(const std::string& program = "zookeeper");
// A command that plays `program` under Xvfb with software OpenGL, as typed.
std::string XvfbHint(const std::string& program, const std::string& arguments);

}  // namespace app
