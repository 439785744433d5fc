// A real HTTP server on 127.0.0.1 with an ephemeral port, run on a thread of
// its own for the length of a test. Routes are added before Start().
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

class LocalHttpServer {
 public:
  httplib::Server server;

  ~LocalHttpServer() { Stop(); }

  void Start() {
    port_ = server.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server.listen_after_bind(); });
    for (int i = 0; i < 200 && !server.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  void Stop() {
    releaseHang = true;
    server.stop();
    if (thread_.joinable()) thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // A handler that waits until the test ends (or `seconds` pass).
  void HangFor(httplib::Response& res, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!releaseHang && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    res.set_content("{}", "application/json");
  }

  std::atomic<bool> releaseHang{false};

 private:
  int port_ = 0;
  std::thread thread_;
};

}  // namespace testing_support
