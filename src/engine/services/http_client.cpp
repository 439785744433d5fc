#include "engine/services/http_client.h"

#include <httplib.h>

#include <cctype>
#include <optional>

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
  std::size_t slash = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, slash);
  if (authority.empty() || authority.find('@') != std::string_view::npos) {
    error = "address has no usable host";
    return std::nullopt;
  }
  ParsedUrl parsed;
  parsed.origin = scheme + "://" + std::string(authority);
  parsed.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  if (std::size_t hash = parsed.path.find('#'); hash != std::string::npos) parsed.path.resize(hash);
  if (parsed.path.empty() || parsed.path[0] != '/') parsed.path.insert(parsed.path.begin(), '/');
  return parsed;
}

}  // namespace

HttpResult HttpClient::Get(std::string_view url, const HttpOptions& options) {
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
  client.set_follow_location(false);

  std::string body;
  bool overLimit = false;
  bool tooSlow = false;
  const auto deadline = std::chrono::steady_clock::now() + options.totalTimeout;
  auto receive = [&](const char* data, std::size_t length) {
    if (std::chrono::steady_clock::now() > deadline) {
      tooSlow = true;
      return false;
    }
    if (body.size() + length > options.maxBodyBytes) {
      overLimit = true;
      return false;
    }
    body.append(data, length);
    return true;
  };
  httplib::Result response = client.Get(parsed->path, httplib::Headers{}, receive);
  if (overLimit) {
    result.status = response ? response->status : 0;
    result.error = "body is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    return result;
  }
  if (tooSlow) {
    result.error = "body took longer than the time-out";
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
  result.ok = true;
  result.body = std::move(body);
  return result;
}

void HttpClient::GetAsync(World& world, std::string url, HttpOptions options,
                          std::function<void(HttpResult)> done) {
  MainThreadQueue& queue = world.System<MainThreadQueue>();
  queue.RunInBackground([&queue, url = std::move(url), options, done = std::move(done)]() mutable {
    HttpResult result = Get(url, options);
    queue.Post([done = std::move(done), result = std::move(result)]() mutable {
      done(std::move(result));
    });
  });
}

}  // namespace engine
