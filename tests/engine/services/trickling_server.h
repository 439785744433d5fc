// A server on 127.0.0.1 that accepts one connection and sends the header
// lines of an answer one byte at a time, never finishing: the kind of peer
// whose every single read is quick but whose answer never ends.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

class TricklingServer {
 public:
  explicit TricklingServer(std::chrono::milliseconds perByte) : perByte_(perByte) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 4);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~TricklingServer() {
    stop_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void Serve() {
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    const std::string headers = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nX-Slow: " +
                                std::string(10000, 'z');
    for (char c : headers) {
      if (stop_ || ::send(client, &c, 1, MSG_NOSIGNAL) != 1) break;
      for (auto waited = std::chrono::milliseconds(0); waited < perByte_ && !stop_;
           waited += std::chrono::milliseconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(client);
  }

  std::chrono::milliseconds perByte_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace testing_support
