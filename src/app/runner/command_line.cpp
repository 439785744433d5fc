/*
 * Turns the argument list into AppOptions or a single error line, without touching files, scenes
 * or the display. ParseCommandLine walks the arguments once, setting plain switches itself and
 * passing flags with a value to the handlers in ValueFlags, and stops at the first error. Defaults
 * are then filled in, and only after that are the flags checked against each other, so the check
 * sees the options as they will run. The usage text and the Xvfb hint are built here too.
 */
#include "app/runner/command_line.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace app {

namespace {

constexpr int kMaxSide = 16384;

// Accepts the text only if the whole of it is a number that fits T. "12x" fails because parsing
// stops short of the end, and a leading space or plus sign fails as well. from_chars ignores the
// locale, so the decimal sign is a point everywhere.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Zero and negative numbers are refused along with text that is no int, such as 2147483648, which
// overflows.
std::optional<int> ParsePositiveInt(const std::string& text) {
  auto value = ParseNumber<int>(text);
  if (!value || *value <= 0) return std::nullopt;
  return value;
}

// Each flag that takes a value reads it here; an empty result is accepted.
using ValueFlag = std::function<std::string(AppOptions&, const std::string&)>;

// Built on the first call and shared afterwards. A handler returns the error text, so a new flag
// with a value needs an entry here and a line in UsageText. A flag given twice keeps its last
// value.
const std::map<std::string, ValueFlag>& ValueFlags() {
  static const std::map<std::string, ValueFlag> flags = {
      {"--scene",
       [](AppOptions& o, const std::string& v) {
         // Any name is taken here; whether the scene exists is only known once the scenes are
         // registered, in Run::SetUpWorld.
         o.scene = v;
         return std::string();
       }},
      {"--launch-link",
       [](AppOptions& o, const std::string& v) {
         // An empty link is refused because the runner reads an empty launchLink as no link given.
         if (v.empty()) return std::string("--launch-link wants an address, like zookeeper://dinopark");
         o.launchLink = v;
         return std::string();
       }},
      {"--script",
       [](AppOptions& o, const std::string& v) {
         o.scriptPath = v;
         return std::string();
       }},
      {"--list",
       [](AppOptions& o, const std::string& v) {
         // The option is set even for an empty pattern, so giving the flag at all turns on list
         // mode.
         o.listPattern = v;
         return std::string();
       }},
      {"--screenshot",
       [](AppOptions& o, const std::string& v) {
         o.screenshotPath = v;
         return std::string();
       }},
      {"--audio-out",
       [](AppOptions& o, const std::string& v) {
         o.audioOutPath = v;
         return std::string();
       }},
      {"--frames",
       [](AppOptions& o, const std::string& v) {
         o.frames = ParsePositiveInt(v);
         return o.frames ? std::string() : "--frames wants a whole number above 0, not '" + v + "'";
       }},
      {"--bench-frames",
       [](AppOptions& o, const std::string& v) {
         o.benchFrames = ParsePositiveInt(v);
         return o.benchFrames ? std::string()
                              : "--bench-frames wants a whole number above 0, not '" + v + "'";
       }},
      {"--seconds",
       [](AppOptions& o, const std::string& v) {
         auto s = ParseNumber<double>(v);
         // from_chars also reads "inf" and "nan" as doubles. The isfinite test stops both; nan
         // would slip past the comparison with 0.
         if (!s || !std::isfinite(*s) || *s <= 0)
           return "--seconds wants a number of seconds above 0, not '" + v + "'";
         o.seconds = s;
         return std::string();
       }},
      {"--seed",
       [](AppOptions& o, const std::string& v) {
         // The unsigned 32-bit type sets the range: "-1" and 4294967296 both fail. Zero is a valid
         // seed, so ParsePositiveInt would not do here.
         o.seed = ParseNumber<std::uint32_t>(v);
         return o.seed ? std::string()
                       : "--seed wants a whole number from 0 to 4294967295, not '" + v + "'";
       }},
      {"--shadows",
       [](AppOptions& o, const std::string& v) {
         if (v == "auto")
           o.shadows = ShadowMode::Auto;
         else if (v == "on")
           o.shadows = ShadowMode::On;
         else if (v == "off")
           o.shadows = ShadowMode::Off;
         else
           return "--shadows wants on, off or auto, not '" + v + "'";
         return std::string();
       }},
      {"--size",
       [](AppOptions& o, const std::string& v) {
         auto size = ParseWindowSize(v);
         if (!size)
           return "--size wants WIDTHxHEIGHT in pixels (each 1 to " + std::to_string(kMaxSide) +
                  "), like 1280x720, not '" + v + "'";
         o.size = *size;
         return std::string();
       }},
  };
  return flags;
}

// Returns the first clash found, or an empty string when the options go together, so the order of
// the tests decides which message is shown.
std::string CheckCombination(const AppOptions& o) {
  if (o.autoplay && !o.scriptPath.empty()) return "give --autoplay or --script, not both";
  // Must come before the --headless test below: --list has already switched headless on, and the
  // user would otherwise be told about a flag they did not give.
  if (o.listPattern && !o.screenshotPath.empty())
    return "--list prints what a script can press; it cannot be combined with --screenshot";
  if (o.frames && o.seconds) return "give --frames or --seconds, not both";
  if (o.benchFrames && (o.frames || o.seconds))
    return "--bench-frames sets how many frames run; drop --frames and --seconds";
  if (o.headless && !o.screenshotPath.empty())
    return "--screenshot draws the window; it cannot be combined with --headless";
  // --bench-frames does not count as a length here, and the test above bars it from joining
  // --frames or --seconds, so a bench run takes no screenshot. With --autoplay the default of 600
  // seconds satisfies this.
  if (!o.screenshotPath.empty() && !o.frames && !o.seconds)
    return "--screenshot needs --frames N (or --seconds S) to know when to take it";
  // Without a length FramesToRun gives no limit, and a headless run has no window to close.
  if (o.headless && !o.frames && !o.seconds && !o.benchFrames)
    return "--headless needs --frames N or --seconds S";
  return {};
}

// --list looks at the scene headless, by default two seconds in; the bot gets
// ten minutes of game time for its chapter unless told otherwise.
void ApplyListDefaults(AppOptions& o) {
  // Comes before the list default, so --autoplay with --list runs for 600 seconds, not 120 frames.
  if (o.autoplay && !o.frames && !o.seconds && !o.benchFrames) o.seconds = 600;
  if (!o.listPattern) return;
  o.headless = true;
  // 120 frames of 1/60 s are the two seconds promised in the usage text.
  if (!o.frames && !o.seconds) o.frames = 120;
}

}  // namespace

// Splits at the first lower-case x, and both halves must be whole numbers from 1 to kMaxSide.
// "1280x720" gives 1280 and 720; "1280x720x2" fails because "720x2" is no number, and "x720"
// because its first half is empty.
std::optional<WindowSize> ParseWindowSize(const std::string& text) {
  auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  auto w = ParsePositiveInt(text.substr(0, x));
  auto h = ParsePositiveInt(text.substr(x + 1));
  if (!w || !h || *w > kMaxSide || *h > kMaxSide) return std::nullopt;
  return WindowSize{*w, *h};
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine result;
  AppOptions& o = result.options;
  // Only recognised as the first argument. The rest is passed on unparsed, so the flags below mean
  // nothing after it.
  if (!args.empty() && args[0] == "prefs") {
    o.prefsCommand = true;
    o.prefsArgs.assign(args.begin() + 1, args.end());
    return result;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Returns at once, so later arguments are not read and combinations are not checked. A bad
    // argument before it is still reported instead.
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      return result;
    }
    if (arg == "--autoplay") {
      o.autoplay = true;
      continue;
    }
    if (arg == "--headless" || arg == "--digest" || arg == "--no-save") {
      (arg == "--headless" ? o.headless : arg == "--digest" ? o.digest : o.noSave) = true;
      continue;
    }
    // The lookup is exact, so a value has to be its own argument: "--frames=60" is an unknown
    // option.
    auto flag = ValueFlags().find(arg);
    if (flag == ValueFlags().end()) {
      result.error = "unknown option '" + arg + "' (zookeeper --help lists them)";
      return result;
    }
    if (i + 1 >= args.size()) {
      result.error = arg + " needs a value";
      return result;
    }
    // Takes the next argument as the value whatever it looks like, and steps past it: "--scene
    // --headless" asks for a scene called "--headless".
    result.error = flag->second(o, args[++i]);
    if (!result.Ok()) return result;
  }
  // Has to run before the check, which would otherwise refuse a plain --autoplay --headless for
  // lacking a length.
  ApplyListDefaults(o);
  result.error = CheckCombination(o);
  return result;
}

// Shared by the usage text and the runner's message for a failed window. The variable asks Mesa
// for software rendering, and -a lets xvfb-run pick a free display number.
std::string XvfbHint(const std::string& program, const std::string& arguments) {
  return "LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s \"-screen 0 1280x720x24\" " + program + " " + arguments;
}

// The defaults are written out as plain text, so a change to the lengths in ApplyListDefaults or
// to the default size must be repeated here. The program name is passed in so the examples match
// how the command was started.
std::string UsageText(const std::string& program) {
  return "usage: " + program + " [options]\n"
         "       " + program + " prefs list | get KEY | set KEY int|float|string VALUE | reset\n"
         "\n"
         "  --headless          run without a window (needs --frames or --seconds)\n"
         "  --scene NAME        start in this scene (default: the first one)\n"
         "  --frames N          run N frames of 1/60 s, then exit\n"
         "  --seconds S         run S seconds of game time, then exit\n"
         "  --script FILE       play timed input lines from FILE (see README)\n"
         "  --launch-link URL   open the game through this link (as a phone would)\n"
         "  --seed N            seed the game's random numbers\n"
         "  --size WxH          window size in pixels (default 1280x720); headless, the\n"
         "                      screen size the UI is laid out and tapped on\n"
         "  --screenshot FILE   write the last frame as a PNG (with --frames)\n"
         "  --audio-out FILE    record what the game plays as a WAV file (plays nothing)\n"
         "  --shadows MODE      on, off, or auto (default: off on software OpenGL)\n"
         "  --bench-frames N    run N frames as fast as possible and report frame times\n"
         "  --digest            print a digest of the state left (preferences, objects)\n"
         "  --no-save           play even when progress cannot be kept, and keep none\n"
         "  --autoplay          a bot plays the first chapter from what the screen shows;\n"
         "                      exit 0 when it is done, 1 naming the objective it could\n"
         "                      not reach (600 s of game time unless --seconds/--frames)\n"
         "  --list PATTERN      run headless (2 s unless --frames/--seconds), then print the\n"
         "                      widgets and objects a script can click whose names match\n"
         "                      PATTERN (* and ?), with their screen rectangles\n"
         "\n"
         "Without a display, play headless or under Xvfb:\n"
         "  " + program + " --headless --scene Gameplay --seconds 60\n"
         "  " + XvfbHint(program, "--scene Gameplay --frames 600 --screenshot zoo.png") + "\n";
}

}  // namespace app
