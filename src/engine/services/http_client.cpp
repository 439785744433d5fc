/*
 * Fetches one address and turns every outcome into an HttpResult. The address is split into origin
 * and path, then a watchdog thread bounds the whole exchange while the calling thread reads the
 * body through a size check. Interruptions and the size limit are judged before the library's own
 * error, since both make the request fail there too. The asynchronous form runs the same blocking
 * call on a MainThreadQueue worker and posts the result back.
 */
#include "engine/services/http_client.h"

#include <httplib.h>

#include <cctype>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/world.h"
#include "engine/services/main_thread_queue.h"

namespace engine {

namespace {

struct ParsedUrl {
  std::string origin;  // scheme://host[:port]
  std::string path;    // path and query, at least "/"
};

std::optional<ParsedUrl> ParseUrl(std::string_view url, std::string& error) {
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) {
      error = "address contains a blank or control character";
      return std::nullopt;
    }
  }
  std::size_t sep = url.find("://");
  if (sep == std::string_view::npos) {
    error = "address has no scheme";
    return std::nullopt;
  }
  std::string scheme(url.substr(0, sep));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https") {
    error = "only http and https addresses are fetched";
    return std::nullopt;
  }
  std::string_view rest = url.substr(sep + 3);
  // A query or fragment may follow the host with no slash, so any of the three characters ends the
  // authority. Without one, substr(0, npos) takes all that is left.
  std::size_t slash = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, slash);
  // An '@' would mean user information before the host, which is not supported here.
  if (authority.empty() || authority.find('@') != std::string_view::npos) {
    error = "address has no usable host";
    return std::nullopt;
  }
  ParsedUrl parsed;
  parsed.origin = scheme + "://" + std::string(authority);
  parsed.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  // Fragments are not sent to a server. Cutting one can leave the path empty, which the next step
  // turns into "/".
  if (std::size_t hash = parsed.path.find('#'); hash != std::string::npos) parsed.path.resize(hash);
  if (parsed.path.empty() || parsed.path[0] != '/') parsed.path.insert(parsed.path.begin(), '/');
  return parsed;
}

enum class Interruption { None, TimedOut, Stopped };

// Stops the client from a thread of its own at the deadline or when asked
// to: the library's own time-outs only bound each single read.
class Watchdog {
 public:
  // The stop callback runs inside this constructor if the stop was already requested, and the
  // thread starts at once. Both use the mutex, the condition and the flags, so those members must
  // stay declared before them.
  Watchdog(httplib::Client& client, std::chrono::steady_clock::time_point deadline,
           std::stop_token stop)
      : onStop_(stop, [this] { Wake(Interruption::Stopped); }),
        thread_([this, &client, deadline] { Watch(client, deadline); }) {}
  ~Watchdog() {
    // Ends the watch on every way out of the scope. The join ensures that the thread no longer
    // uses the client when the client is destroyed.
    Wake(Interruption::None);
    thread_.join();
  }
  // Ends the watch; says what, if anything, cut the request short.
  Interruption Finish() {
    Wake(Interruption::None);
    std::lock_guard lock(mutex_);
    return interruption_;
  }

 private:
  // None marks the request as finished; after that a late stop is no longer recorded, so a
  // completed request is not reported as abandoned.
  void Wake(Interruption why) {
    std::lock_guard lock(mutex_);
    if (!finished_ && why != Interruption::None) interruption_ = why;
    if (why == Interruption::None) finished_ = true;
    wake_.notify_all();
  }
  void Watch(httplib::Client& client, std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    // The predicate also covers a wake sent before the wait began, and ignores spurious ones.
    wake_.wait_until(lock, deadline,
                     [this] { return finished_ || interruption_ != Interruption::None; });
    if (finished_) return;
    if (interruption_ == Interruption::None) interruption_ = Interruption::TimedOut;
    // Released first so that Finish() and the stop callback need not wait for the client to shut
    // down.
    lock.unlock();
    client.stop();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool finished_ = false;
  Interruption interruption_ = Interruption::None;
  std::stop_callback<std::function<void()>> onStop_;
  std::thread thread_;
};

}  // namespace

HttpResult HttpClient::Get(std::string_view url, const HttpOptions& options, std::stop_token stop) {
  HttpResult result;
  std::optional<ParsedUrl> parsed = ParseUrl(url, result.error);
  if (!parsed) return result;

  httplib::Client client(parsed->origin);
  if (!client.is_valid()) {
    result.error = "address could not be used";
    return result;
  }
  client.set_connection_timeout(options.connectTimeout);
  client.set_read_timeout(options.readTimeout);
  // A redirect is not followed and so ends as a failure, such as "server answered 302".
  client.set_follow_location(false);

  std::string body;
  bool overLimit = false;
  auto receive = [&](const char* data, std::size_t length) {
    // Checked before appending, so the body never grows past the limit; one of exactly
    // maxBodyBytes is accepted. Returning false makes the library cancel the request.
    if (body.size() + length > options.maxBodyBytes) {
      overLimit = true;
      return false;
    }
    body.append(data, length);
    return true;
  };
  Interruption interruption = Interruption::None;
  // The inner scope joins the watchdog before the outcome is examined, while the client is still
  // alive.
  httplib::Result response = [&] {
    Watchdog watchdog(client, std::chrono::steady_clock::now() + options.totalTimeout, stop);
    httplib::Result answer = client.Get(parsed->path, httplib::Headers{}, receive);
    interruption = watchdog.Finish();
    return answer;
  }();
  if (interruption == Interruption::Stopped) {
    result.error = "request abandoned";
    return result;
  }
  if (interruption == Interruption::TimedOut) {
    result.error = "no whole answer within " + std::to_string(options.totalTimeout.count()) + " ms";
    return result;
  }
  if (overLimit) {
    // The cancelled request may carry no response, in which case the status stays 0.
    result.status = response ? response->status : 0;
    result.error = "body is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    return result;
  }
  if (!response) {
    result.error = httplib::to_string(response.error());
    return result;
  }
  result.status = response->status;
  if (result.status < 200 || result.status >= 300) {
    result.error = "server answered " + std::to_string(result.status);
    return result;
  }
  // The body is handed over only here, so that of an error answer such as 404 is dropped.
  result.ok = true;
  result.body = std::move(body);
  return result;
}

void HttpClient::GetAsync(World& world, std::string url, HttpOptions options,
                          std::function<void(HttpResult)> done) {
  MainThreadQueue& queue = world.System<MainThreadQueue>();
  // The worker holds a poster instead of the queue or the world, since it may outlive both.
  queue.RunInBackground([post = queue.MakePoster(), url = std::move(url), options,
                         done = std::move(done)](std::stop_token stop) mutable {
    HttpResult result = Get(url, options, stop);
    // Once a stop is requested `done` is not called, so callers must not count on it for cleanup.
    if (stop.stop_requested()) return;
    post([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
  });
}

}  // namespace engine
