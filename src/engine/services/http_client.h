// HttpClient: GET requests over http and https with connect and read time-outs
// and a limit on the body. Get() blocks; GetAsync() runs the request on a
// worker thread and hands the result to the main thread at a later frame.
// The library behind it stays in http_client.cpp.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class World;

struct HttpOptions {
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds readTimeout{5000};
  // Bounds a server that trickles its body in small pieces.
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
  static HttpResult Get(std::string_view url, const HttpOptions& options = {});
  static void GetAsync(World& world, std::string url, HttpOptions options,
                       std::function<void(HttpResult)> done);
};

}  // namespace engine
