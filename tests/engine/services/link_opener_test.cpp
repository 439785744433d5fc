// LinkOpener: which addresses may be opened, the exact argument vector, and a
// real start of a program without a shell.
#include "engine/services/link_opener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using engine::LinkOpener;

// Replaces the program launcher for as long as it lives and keeps each argument vector, so tests
// see what would be started without starting it. The launcher holds a pointer to this object, so
// the object must stay where it was built, and the destructor sets an empty launcher to end that
// link.
struct LauncherRecorder {
  std::vector<std::vector<std::string>> calls;
  LauncherRecorder() {
    LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
      calls.push_back(argv);
      return true;
    });
  }
  ~LauncherRecorder() { LinkOpener::SetLauncher({}); }
};

// Checks the rules through pairs of near misses. Schemes match in any case, so HTTPS passes. A
// percent sign needs two hex digits after it: %20 passes, while %2 and %zz do not. Bytes outside
// ASCII are refused, even as valid UTF-8.
TEST(LinkOpener, OpensOnlyWebAndStoreAddresses) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.example.zoo", true},
      {"http://example.com", true},
      {"market://details?id=com.example.zoo", true},
      {"amzn://apps/android?p=com.example.zoo", true},
      {"HTTPS://example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-e https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"https://example.com/;rm -rf ~", false},
      {"https:", false},
      {"", false},
      // Characters no address may hold, each refused on its own.
      {"https://example.com/`id`", false},
      {"https://example.com/a|b", false},
      {"https://example.com/<x>", false},
      {"https://example.com/\"q\"", false},
      {"https://example.com/a\\b", false},
      {"https://example.com/{a}", false},
      {"https://example.com/a^b", false},
      {"https://example.com/caf\xc3\xa9", false},
      {"https://example.com/a%2", false},
      {"https://example.com/a%zz", false},
      {"https://example.com/a%20b?x=[1]&y=~'!*()", true},
  };
  for (const Case& c : cases) EXPECT_EQ(LinkOpener::IsAllowed(c.url), c.allowed) << c.url;
  // Ten characters plus 3000 make 3010, each of them allowed, so only the length can be the reason
  // for refusing.
  EXPECT_FALSE(LinkOpener::IsAllowed("https://x/" + std::string(3000, 'a')));
}

TEST(LinkOpener, PassesTheAddressAsOneArgumentToXdgOpen) {
  LauncherRecorder recorder;
  // The & and $(id) would mean something to a shell. They are legal in an address and must arrive
  // unchanged inside a single argument.
  EXPECT_TRUE(LinkOpener::Open("https://example.com/?a=1&b=$(id)"));
  // Refused before the launcher is reached, which is why just one call is recorded below.
  EXPECT_FALSE(LinkOpener::Open("file:///etc/passwd"));
  ASSERT_EQ(recorder.calls.size(), 1u);
  EXPECT_EQ(recorder.calls[0],
            (std::vector<std::string>{"xdg-open", "https://example.com/?a=1&b=$(id)"}));
}

TEST(LinkOpener, StartsARealProgramWithoutAShell) {
  // The process id keeps test runs at the same time from using each other's file.
  auto marker = std::filesystem::temp_directory_path() / ("zk-link-" + std::to_string(::getpid()));
  std::filesystem::remove(marker);
  // A shell would expand the $(...); touch gets it as a plain file name.
  std::string odd = marker.string() + "$(echo x)";
  ASSERT_TRUE(LinkOpener::LaunchDetached({"touch", odd}));
  // LaunchDetached does not wait for the program to end, so the file may appear later; this allows
  // about 2 seconds, 200 rounds of 10 ms.
  for (int i = 0; i < 200 && !std::filesystem::exists(odd); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::filesystem::exists(odd));
  std::filesystem::remove(odd);
  // Although the program runs detached, a failure to start it must still come back to the caller.
  EXPECT_FALSE(LinkOpener::LaunchDetached({"zk-no-such-program-anywhere"}));
}

}  // namespace
