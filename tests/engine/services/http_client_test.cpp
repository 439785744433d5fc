// HttpClient against a server of the test's own: answers, failures, limits and
// the hand-over of a background result to the main thread.
#include "engine/services/http_client.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.h"
#include "engine/services/local_http_server.h"
#include "engine/services/main_thread_queue.h"
#include "trickling_server.h"

namespace {

using engine::HttpClient;
using engine::HttpOptions;
using testing_support::LocalHttpServer;

// Starts a local server for each test with one route per outcome: a small answer, a body over the
// limit and an answer that comes too late. Tests fetch from it through HttpClient with the tight
// limits of Quick(), so the failing routes fail within a fraction of a second.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.server.Get("/doc", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(4096, 'x'), "text/plain");
    });
    server.server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      // Waits up to 5 seconds, far beyond the 300 ms read time-out, but gives up early when the
      // server stops, so tearing down does not take that long.
      server.HangFor(res, 5);
    });
    // Comes after the routes, which the server needs to have before it starts to listen.
    server.Start();
  }
  // Limits matched to the routes: 1024 bytes is less than the 4096 of /big, and 300 ms is less
  // than the wait of /hang.
  static HttpOptions Quick() {
    HttpOptions options;
    options.connectTimeout = std::chrono::milliseconds(500);
    options.readTimeout = std::chrono::milliseconds(300);
    options.maxBodyBytes = 1024;
    return options;
  }
  LocalHttpServer server;
};

TEST_F(HttpClientTest, ReturnsTheBodyOfASuccessfulAnswer) {
  engine::HttpResult result = HttpClient::Get(server.Url("/doc"), Quick());
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.body, "hello");
}

TEST_F(HttpClientTest, FailuresCarryNoBodyAndSayWhy) {
  struct Case {
    std::string url;
    int status;
  };
  // Only /missing keeps a status, as its answer arrived in full. The server does answer /big, yet
  // a body over the limit counts as no usable answer and gives 0, like the time-out of /hang.
  for (const Case& c : {Case{server.Url("/missing"), 404}, Case{server.Url("/big"), 0},
                        Case{server.Url("/hang"), 0}}) {
    engine::HttpResult result = HttpClient::Get(c.url, Quick());
    EXPECT_FALSE(result.ok) << c.url;
    EXPECT_EQ(result.status, c.status) << c.url;
    EXPECT_TRUE(result.body.empty()) << c.url;
    EXPECT_FALSE(result.error.empty()) << c.url;
  }
}

TEST_F(HttpClientTest, HttpsToAPlainServerFailsCleanly) {
  std::string url = server.Url("/doc");
  // Replaces the four letters of "http", so the address keeps its host and port while the client
  // starts a TLS handshake that the plain server cannot answer.
  url.replace(0, 4, "https");
  engine::HttpResult result = HttpClient::Get(url, Quick());
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.body.empty());
  EXPECT_FALSE(result.error.empty());
}

// Covers an empty address, other schemes, a missing scheme, a missing host, a space in the host
// and a user name before it. Status 0 together with an error shows that no answer was involved.
TEST(HttpClientAddress, RefusesAddressesItDoesNotFetch) {
  for (const char* url : {"", "ftp://127.0.0.1/x", "file:///etc/passwd", "127.0.0.1/doc",
                          "http://", "http://a b/", "http://user@host/"}) {
    engine::HttpResult result = HttpClient::Get(url);
    EXPECT_FALSE(result.ok) << url;
    EXPECT_EQ(result.status, 0) << url;
    EXPECT_FALSE(result.error.empty()) << url;
  }
}

TEST_F(HttpClientTest, AsyncResultArrivesOnTheMainThreadInALaterFrame) {
  engine::World world;
  std::thread::id mainThread = std::this_thread::get_id();
  bool done = false;
  HttpClient::GetAsync(world, server.Url("/doc"), Quick(), [&](engine::HttpResult result) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    EXPECT_EQ(result.body, "hello");
    done = true;
  });
  // Holds even if the worker has already finished, because the callback runs from a Tick of the
  // world and none has happened yet.
  EXPECT_FALSE(done);
  // Allows at least a second, 500 rounds of 2 ms, for the background fetch, and stops as soon as
  // the result is in.
  for (int i = 0; i < 500 && !done; ++i) {
    world.Tick(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(done);
}

// Each read of such a server is quick, so only a limit on the whole
// exchange ends it.
TEST(HttpClientSlowServer, HeadersTrickledByteByByteAreGivenUpAtTheTotalTimeOut) {
  // With 50 ms between pieces, no single read comes near the 2000 ms read time-out, which leaves
  // the total of 600 ms to end the exchange.
  testing_support::TricklingServer server(std::chrono::milliseconds(50));
  HttpOptions options;
  options.readTimeout = std::chrono::milliseconds(2000);
  options.totalTimeout = std::chrono::milliseconds(600);
  const auto start = std::chrono::steady_clock::now();
  engine::HttpResult result = HttpClient::Get(server.Url("/ads.json"), options);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(result.ok);
  // The two time-outs differ in value, so the number in the text tells which one struck.
  EXPECT_NE(result.error.find("600 ms"), std::string::npos) << result.error;
  EXPECT_LT(took, std::chrono::seconds(3)) << "the exchange ran far past its time-out";
}

TEST(HttpClientSlowServer, QuittingAbandonsARunningDownloadWithinASecond) {
  testing_support::TricklingServer server(std::chrono::milliseconds(200));
  bool answered = false;
  // Held in an optional so that the test can destroy the world at a chosen moment and time how
  // long that takes.
  std::optional<engine::World> world(std::in_place);
  HttpClient::GetAsync(*world, server.Url("/ads.json"), HttpOptions{},
                       [&](engine::HttpResult) { answered = true; });
  for (int i = 0; i < 10; ++i) world->Tick(1.0f / 60);
  // The download must still be running here; otherwise the destruction below would have nothing to
  // abandon and the timing would mean nothing.
  ASSERT_EQ(world->System<engine::MainThreadQueue>().RunningWorkers(), 1u);
  const auto start = std::chrono::steady_clock::now();
  world.reset();
  const auto quitting = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(answered) << "an abandoned request reports nothing";
  // The 200 ms on top of the stop budget are slack for the rest of the world's destruction and for
  // a busy machine.
  EXPECT_LT(quitting, engine::MainThreadQueue::kStopBudget + std::chrono::milliseconds(200));
}

}  // namespace
