// The remote ad configuration fetched from a server of the test's own: what is
// applied, what is refused, and that the ad manager is released either way.
#include "game/ads/ads_provider.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads_fixture.h"
#include "engine/core/log.h"
#include "engine/services/local_http_server.h"

namespace {

using game::AddIds;
using game::Adds;
using game::AdsProvider;

// Canned configurations are served over local HTTP, and the tests check what they change in the
// static ad ids and in the switches. SetUp registers one path for each case; Fetch points the
// provider at a path and runs frames until the loaded flag rises or time runs out. The later tests
// skip the download and call the apply and parse functions directly. In this document the iOS
// entry must be ignored, and the two Android entries differ so that their order shows.
constexpr const char* kTwoEntries = R"({"iOS":[{"AppLovinRVId":"ffffffffffffffff"}],
  "Android":[
    {"AppLovinInterstitialId":"1111111111111111","AppLovinRVId":"2222222222222222",
     "Ads_Percentage":"100","Disable_Ads":"no","ad_miss_count":"3"},
    {"AppLovinInterstitialId":"aaaaaaaaaaaaaaaa","AppLovinBannerId":"",
     "Ads_Percentage":"50","Disable_Ads":"Yes","ad_miss_count":"7"}]})";

class AdsProviderTest : public ads_testing::AdsTest {
 protected:
  void SetUp() override {
    auto serve = [this](const char* path, std::string body, int status = 200) {
      // The handler runs after SetUp has returned, so it keeps its own copies of the body and
      // status.
      server.server.Get(path, [body, status](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, "application/json");
      });
    };
    serve("/valid", R"({"Android":[{"AppLovinInterstitialId":"0123456789abcdef",
                        "AppLovinAOId":"fedcba9876543210","Ads_Percentage":"50"}]})");
    serve("/empty", R"({"Android":[]})");
    serve("/two", kTwoEntries);
    serve("/invalid", R"({"Android":[{"AppLovinRVId":"12)");
    serve("/missing", "not here", 404);
    serve("/wrongtype", R"({"Android":[{"AppLovinRVId":["x"]}]})");
    // This and the next document are well-formed JSON and are refused for size: one for a single
    // long id, the other for a body above 70 KiB.
    serve("/huge", R"({"Android":[{"AppLovinRVId":")" + std::string(1000, 'a') + R"("}]})");
    serve("/big", R"({"Android":[],"pad":")" + std::string(70 * 1024, 'x') + R"("})");
    server.server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      // Holds the reply back so that the 300 ms read timeout set in Fetch ends the request.
      server.HangFor(res, 5);
    });
    server.Start();
  }

  // A scene with the switches and the provider pointed at `path`.
  void Fetch(const std::string& path) {
    AddIds::JsonLink = server.Url(path);
    engine::GameObject& root = Create("Config");
    adds = root.AddComponent<Adds>();
    provider = root.AddComponent<AdsProvider>();
    // The timeouts are set before the first frame runs, ahead of the download.
    provider->RequestOptions.connectTimeout = std::chrono::milliseconds(300);
    provider->RequestOptions.readTimeout = std::chrono::milliseconds(300);
    // The download runs in real time on a worker; frames only hand it over.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!AdsProvider::Is_JsonLoaded && std::chrono::steady_clock::now() < until) {
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    released = AdsProvider::Is_JsonLoaded;
  }

  testing_support::LocalHttpServer server;
  AdsProvider* provider = nullptr;
  bool released = false;
};

// The document has no rewarded id, status or miss count, so those keep their defaults while the
// two ids and the percentage change.
TEST_F(AdsProviderTest, AValidDocumentReplacesOnlyTheMembersItCarries) {
  std::string rewardedBefore = AddIds::AppLovinRVId;
  Fetch("/valid");
  ASSERT_TRUE(released);
  EXPECT_EQ(AddIds::AppLovinInterstitialId, "0123456789abcdef");
  EXPECT_EQ(AddIds::AppLovinAOId, "fedcba9876543210");
  EXPECT_EQ(AddIds::AppLovinRVId, rewardedBefore);
  EXPECT_EQ(adds->Ads, Adds::AdsPercentage::P50);
  EXPECT_EQ(adds->DisableAds, Adds::Status::No);
  EXPECT_EQ(AddIds::AdsMissCount, 0);
}

// Entries are merged field by field. The interstitial goes from the 1s to the a's, the percentage
// from 100 to 50 and the status from no to Yes, while the rewarded id survives from the first
// entry.
TEST_F(AdsProviderTest, TwoEntriesAreAppliedInOrderAndTheSecondWins) {
  Fetch("/two");
  ASSERT_TRUE(released);
  EXPECT_EQ(AddIds::AppLovinInterstitialId, "aaaaaaaaaaaaaaaa");
  EXPECT_EQ(AddIds::AppLovinRVId, "2222222222222222") << "the second entry has no rewarded id";
  EXPECT_EQ(AddIds::AppLovinBannerId, "") << "present but empty sets it empty";
  EXPECT_EQ(AddIds::AdsMissCount, 7);
  EXPECT_EQ(adds->Ads, Adds::AdsPercentage::P50);
  EXPECT_EQ(adds->DisableAds, Adds::Status::Yes);
}

// Every failure keeps the defaults and still releases the ad manager.
TEST_F(AdsProviderTest, FailuresKeepTheDefaultsAndStillReleaseTheAdManager) {
  const char* paths[] = {"/empty", "/invalid", "/missing", "/wrongtype", "/huge", "/big", "/hang"};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    // The flag is static. Left up from the previous path, it would end the wait in Fetch at once
    // and make the release look proven.
    AdsProvider::Is_JsonLoaded = false;
    AddIds::LoadDefaults(true);
    std::string inter = AddIds::AppLovinInterstitialId;
    std::string rewarded = AddIds::AppLovinRVId;
    // A new capture for each path keeps the count at one message per failure.
    engine::LogCapture log;
    Fetch(path);
    EXPECT_TRUE(released);
    EXPECT_EQ(AddIds::AppLovinInterstitialId, inter);
    EXPECT_EQ(AddIds::AppLovinRVId, rewarded);
    EXPECT_EQ(adds->Ads, Adds::AdsPercentage::P100);
    EXPECT_EQ(adds->DisableAds, Adds::Status::No);
    if (std::string(path) != "/empty") {
      EXPECT_EQ(log.Count("ad configuration"), 1);
    }
    // The old switches must be gone before the next Fetch, because a second instance removes
    // itself while the first lives.
    world.Destroy(adds->gameObject());
    RunFrames(1);
  }
}

TEST_F(AdsProviderTest, AnEmptyAddressMakesNoRequestAndLeavesTheFlagDown) {
  AddIds::JsonLink = "";
  Create("Config").AddComponent<AdsProvider>();
  RunSeconds(1);
  EXPECT_FALSE(AdsProvider::Is_JsonLoaded);
}

TEST_F(AdsProviderTest, EachAppliedEntryAsksTheAdManagerForALoadingCycle) {
  BuildAds();
  ASSERT_TRUE(RunUntil(600, [this] { return manager->UnitsSetUp(); }));
  ConfigureNetwork(0.0f);  // nothing fills, so every cycle loads again
  // Lets the start-up loads pass before the count is taken.
  RunSeconds(2.5f);
  int before = network().Unit(AddIds::AppLovinRVId).loads;
  // The entry carries no ids, yet applying it must still start one cycle, seen as one more load
  // after the one-second wait.
  AdsProvider::ApplyDocument(R"({"Android":[{"Ads_Percentage":"50"}]})");
  RunSeconds(1.1f);
  EXPECT_EQ(network().Unit(AddIds::AppLovinRVId).loads, before + 1);
}

// The whole text must be a number: "2.5" and " 5" give 0 instead of a partial value, and so does
// 99999999999, which does not fit an int.
TEST(AdConfigDocument, MissCountTakesOnlyWholeNumbers) {
  struct Case {
    const char* text;
    int value;
  };
  for (Case c : {Case{"3", 3}, Case{"-2", -2}, Case{"+4", 4}, Case{"", 0}, Case{"2.5", 0},
                 Case{"x1", 0}, Case{"99999999999", 0}, Case{" 5", 0}})
    EXPECT_EQ(game::ParseMissCount(c.text), c.value) << c.text;
}

TEST(AdConfigDocument, NumbersReadAsTextOtherTypesRefuseTheDocument) {
  auto ok = game::ParseAdConfigDocument(R"({"Android":[{"ad_miss_count":4}]})", "Android");
  ASSERT_TRUE(ok);
  EXPECT_EQ((*ok)[0].ad_miss_count, "4");
  // The refusals cover a root that is no object, a platform value that is no list, an entry that
  // is no object, a boolean, a null and a missing platform. Each must also give a reason.
  for (const char* doc : {R"([])", R"({"Android":{}})", R"({"Android":[1]})",
                          R"({"Android":[{"Disable_Ads":true}]})",
                          R"({"Android":[{"AppLovinAOId":null}]})", R"({"iOS":[]})"}) {
    std::string error;
    EXPECT_FALSE(game::ParseAdConfigDocument(doc, "Android", &error)) << doc;
    EXPECT_FALSE(error.empty()) << doc;
  }
}

}  // namespace
