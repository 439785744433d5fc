#include "engine/services/link_opener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::size_t kMaxUrlLength = 2048;
constexpr std::array<std::string_view, 4> kSchemes = {"http", "https", "market", "amzn"};

LinkOpener::Launcher& CustomLauncher() {
  static LinkOpener::Launcher launcher;
  return launcher;
}

// The characters an address may hold (RFC 3986): unreserved, reserved, and
// '%' starting an escape of two hex digits. Anything else (` | < > " \ { } ^,
// blanks, controls, non-ASCII) is refused, whatever the program behind the
// opener makes of it.
bool IsAddressCharacter(char c) {
  if (std::isalnum(static_cast<unsigned char>(c))) return true;
  return std::string_view("-._~:/?#[]@!$&'()*+,;=").find(c) != std::string_view::npos;
}

bool HoldsOnlyAddressCharacters(std::string_view url) {
  for (std::size_t i = 0; i < url.size(); ++i) {
    if (url[i] == '%') {
      if (i + 2 >= url.size() || !std::isxdigit(static_cast<unsigned char>(url[i + 1])) ||
          !std::isxdigit(static_cast<unsigned char>(url[i + 2])))
        return false;
      i += 2;
    } else if (!IsAddressCharacter(url[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool LinkOpener::IsAllowed(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  bool known = false;
  for (std::string_view s : kSchemes) known = known || scheme == s;
  if (!known) return false;
  // Something must follow the scheme, as "//host" or a store path.
  return url.size() > colon + 1 && HoldsOnlyAddressCharacters(url);
}

bool LinkOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    Log::Warning("link refused: only http, https and store addresses are opened");
    return false;
  }
  std::vector<std::string> argv = {"xdg-open", std::string(url)};
  if (CustomLauncher()) return CustomLauncher()(argv);
  return LaunchDetached(argv);
}

void LinkOpener::SetLauncher(Launcher launcher) { CustomLauncher() = std::move(launcher); }

bool LinkOpener::LaunchDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // A pipe closed on exec tells the parent whether exec worked.
  int status[2];
  if (::pipe2(status, O_CLOEXEC) != 0) return false;
  pid_t child = ::fork();
  if (child < 0) {
    ::close(status[0]);
    ::close(status[1]);
    return false;
  }
  if (child == 0) {
    // The middle process: fork again so the program is not our child and
    // never lingers as a zombie.
    ::close(status[0]);
    ::setsid();
    pid_t grandchild = ::fork();
    if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
    int devnull = ::open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      ::dup2(devnull, 0);
      ::dup2(devnull, 1);
      ::dup2(devnull, 2);
    }
    ::execvp(args[0], args.data());
    int error = errno;
    [[maybe_unused]] ssize_t written = ::write(status[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(status[1]);
  int waitStatus = 0;
  while (::waitpid(child, &waitStatus, 0) < 0 && errno == EINTR) {
  }
  int execError = 0;
  ssize_t got;
  do {
    got = ::read(status[0], &execError, sizeof execError);
  } while (got < 0 && errno == EINTR);
  ::close(status[0]);
  bool started = WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0 && got == 0;
  if (!started) Log::Warning("could not start '" + argv[0] + "'");
  return started;
}

}  // namespace engine
