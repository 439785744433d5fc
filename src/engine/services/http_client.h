// HttpClient: GET requests over http and https with connect and read time-outs,
// a total time-out over the whole exchange and a limit on the body. Get()
// blocks; GetAsync() runs the request on a worker thread and hands the result
// to the main thread at a later frame, and is abandoned when the world ends.
// The library behind it stays in http_client.cpp.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <stop_token>
#include <string_view>

namespace engine {

class World;

struct HttpOptions {
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds readTimeout{5000};
  // Bounds the whole exchange, headers and body: a server that trickles
  // either byte by byte is given up on at this time.
  std::chrono::milliseconds totalTimeout{20000};
  std::size_t maxBodyBytes = 1 << 20;
};

struct HttpResult {
  bool ok = false;   // a 2xx answer whose whole body arrived within the limit
  int status = 0;    // 0 when no answer came
  std::string body;  // empty unless ok
  std::string error; // why it failed, for one log line
};

class HttpClient {
 public:
  // A triggered `stop` ends the request at once (its result says so).
  static HttpResult Get(std::string_view url, const HttpOptions& options = {},
                        std::stop_token stop = {});
  static void GetAsync(World& world, std::string url, HttpOptions options,
                       std::function<void(HttpResult)> done);
};

}  // namespace engine
