// Play tests of the front end on the real scenes: the way from the splash to
// the zoo as a new player takes it, the ad configuration fetched from a
// server of the test's own reaching the mediation manager, a rewarded ad from
// the free-coins button, and catalogue files that are refused.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "content/data_files.h"
#include "content/frontend/catalogue.h"
#include "content/scene_registry.h"
#include "engine/core/log.h"
#include "engine/services/ad_network.h"
#include "engine/services/app_links.h"
#include "engine/services/device_facts.h"
#include "engine/services/local_http_server.h"
#include "engine/services/service_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ads/add_ids.h"
#include "game/ads/adds_calling.h"
#include "game/ads/ads_provider.h"
#include "game/core/pref_keys.h"
#include "support/game_fixture.h"

namespace {

// Plays the front end by pressing named buttons and ticking the world, then reads the outcome from
// the active scene's name, the stored balance and the ad network. The fixture first puts the
// process-wide service and ad state at a known start, and Start opens the splash from which most
// of the way is played; the free-coins test loads its own scene directly. The Catalogue tests need
// no world: they read the catalogue files, once as shipped and then with one field spoilt at a
// time.
class FrontEndPlay : public testing_support::GameTest {
 protected:
  // The ad ids, the loaded flag and the reward callback are static and outlive a world, so each
  // test has to put them back itself or it would see what the previous one left. Settings are
  // reset before the empty file is read, and the defaults are loaded after both.
  FrontEndPlay() {
    engine::ServiceSettings::Reset();
    engine::ServiceSettings::LoadFile("/dev/null");
    engine::ServiceSettings::Set("ads.config_url", "");
    game::AddIds::LoadDefaults(true);
    game::AdsProvider::Is_JsonLoaded = false;
    game::AddsCalling::Reward.Clear();
    content::RegisterScenes(world.Scenes());
  }
  ~FrontEndPlay() override {
    engine::ServiceSettings::Reset();
    engine::DeviceFacts::Reload();
  }
  void Start() {
    world.Scenes().LoadScene("Splash");
    RunFrames(1);
  }
  // False covers three failures alike: no such object, no button on it, or a click the button
  // refuses. Wrap it in an assertion, since a missed press is otherwise silent.
  bool Press(const std::string& name) {
    engine::GameObject* go = world.Find(name);
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    return button && button->Click();
  }
  std::string Active() { return world.Scenes().ActiveScene()->Name(); }
  // Turns seconds into ticks at 60 a second, so 0.5 allows 30 frames, and gives false if the scene
  // has not become active by then.
  bool WaitFor(const std::string& scene, float seconds = 3) {
    return RunUntil(static_cast<int>(seconds * 60), [&] { return Active() == scene; });
  }
  int Cash() { return prefs.GetInt(game::keys::kDuzivari); }
};

TEST_F(FrontEndPlay, FromTheSplashToTheZooBuyingACharacterAndAHat) {
  prefs.SetInt(game::keys::kDuzivari, 5000);
  Start();
  // Checks the splash from both sides: still there after 9.5 s, gone within one more second.
  RunSeconds(9.5f);
  EXPECT_EQ(Active(), "Splash");
  ASSERT_TRUE(WaitFor("MainMenu", 1));
  ASSERT_TRUE(Press("PlayButton"));
  ASSERT_TRUE(WaitFor("CharacterSelection"));
  RunFrames(2);
  ASSERT_TRUE(Press("CharacterZara"));
  ASSERT_TRUE(Press("BuyButton"));
  // The character costs 3000, so 5000 becomes 2000; the hat below takes another 800 and leaves
  // 1200.
  EXPECT_EQ(Cash(), 2000);
  EXPECT_EQ(prefs.GetInt(game::keys::kCharacter), 2);
  ASSERT_TRUE(Press("WardrobeButton"));
  ASSERT_TRUE(Press("AccessoriesButton"));
  RunFrames(1);
  ASSERT_TRUE(Press("ItemFHatSafari"));
  ASSERT_TRUE(Press("BuyButton"));
  EXPECT_EQ(Cash(), 1200);
  EXPECT_EQ(prefs.GetInt("FHatSafariPurchased1"), 1);
  EXPECT_EQ(prefs.GetInt("FHatSafariEquipped21"), 1);
  EXPECT_TRUE(world.Find("FHatSafari")) << "the hat is on the model";
  ASSERT_TRUE(Press("NextButton"));
  ASSERT_TRUE(WaitFor("ModeSelect"));
  RunFrames(1);
  ASSERT_TRUE(Press("ModeDinoPark"));
  EXPECT_TRUE(world.Find("ZooChapterCompletePanel")) << "the park waits for the first chapter";
  ASSERT_TRUE(Press("ZooChapterCompletePanelClose"));
  ASSERT_TRUE(Press("ModeZoo"));
  // The press does not switch scenes at once: after 0.9 s the selection is still active, and the
  // zoo must follow within two more seconds.
  RunSeconds(0.9f);
  EXPECT_EQ(Active(), "ModeSelect");
  ASSERT_TRUE(WaitFor("Gameplay", 2));
}

TEST_F(FrontEndPlay, TheLaunchLinkOpensTheDinosaurParkAfterTenSeconds) {
  world.System<engine::AppLinks>().SetLaunchUrl("zookeeper://dinopark");
  engine::LogCapture log;
  Start();
  // The window is narrow on purpose: 9.9 s must still show the splash, and the park has 30 frames
  // after that to become active.
  RunSeconds(9.9f);
  EXPECT_EQ(Active(), "Splash");
  ASSERT_TRUE(WaitFor("Gameplay1", 0.5f));
  EXPECT_TRUE(RunUntil(240, [&] { return log.Contains("zoo 'Jurrasic' started"); }));
}

TEST_F(FrontEndPlay, TheAdConfigurationIsFetchedAndItsIdsReachTheMediationManager) {
  testing_support::LocalHttpServer server;
  server.server.Get("/ads.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"Android":[{"AppLovinInterstitialId":"00112233445566aa",
                      "AppLovinRVId":"00112233445566bb","AppLovinAOId":"00112233445566cc",
                      "AppLovinAOIntId":"00112233445566dd","Ads_Percentage":"100","Disable_Ads":"no"}]})",
                    "application/json");
  });
  server.Start();
  engine::ServiceSettings::Set("ads.config_url", server.Url("/ads.json"));
  // Puts the default ids in place before the fetch, so the ids checked at the end can only have
  // come from the served document.
  game::AddIds::LoadDefaults(true);
  Start();
  auto& network = world.System<engine::AdNetwork>();
  // The reply comes over a real socket and takes real time, not game time. The wait is therefore
  // bounded by the wall clock, and the short sleep gives the server's thread room while frames
  // keep running.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!game::AdsProvider::Is_JsonLoaded && std::chrono::steady_clock::now() < until) {
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(game::AdsProvider::Is_JsonLoaded);
  EXPECT_EQ(game::AddIds::AppLovinInterstitialId, "00112233445566aa");
  ASSERT_TRUE(RunUntil(600, [&] {
    return network.IsReady("00112233445566aa") && network.IsReady("00112233445566bb");
  })) << "the manager loads the units the document named";
}

TEST_F(FrontEndPlay, TheFreeCoinsButtonGrantsCoinsAndShowsTheRewardedAd) {
  world.Scenes().LoadScene("CharacterSelection");
  auto& network = world.System<engine::AdNetwork>();
  // The rewarded unit has to be ready before the press, or there would be no ad to show.
  ASSERT_TRUE(RunUntil(900, [&] { return network.IsReady(game::AddIds::AppLovinRVId); }));
  ASSERT_TRUE(Press("FreeCoinsButton"));
  // The coins are in the balance straight after the click, before another frame runs; the ad is
  // only looked for two frames later.
  EXPECT_EQ(Cash(), 500);
  EXPECT_TRUE(world.Find("CashReceviedPanel"));
  RunFrames(2);
  EXPECT_TRUE(network.IsShowingFullScreen());
  EXPECT_TRUE(world.Find("AdFullScreen")) << "the house ad panel is up";
}

TEST(Catalogue, TheGamesFilesAreRead) {
  std::string error;
  auto catalogue = content::frontend::ReadCatalogue(&error);
  ASSERT_TRUE(catalogue) << error;
  EXPECT_EQ(catalogue->characters.size(), 4u);
  EXPECT_EQ(catalogue->female.accessories.size(), 5u);
  EXPECT_EQ(catalogue->hoverboards.size(), 3u);
}

TEST(Catalogue, AMissingOrWrongFieldIsRefusedNamingFileAndField) {
  namespace fs = std::filesystem;
  const fs::path source = content::DataFile("catalogues");
  // One edit to one file: `from` is replaced by `to`, and `message` need only be a part of the
  // resulting error.
  struct Case {
    const char* file;
    std::string from, to;
    const char* message;
  };
  const Case cases[] = {
      {"characters.json", "\"CharacterPrice\": 3000", "\"CharacterPrice\": \"a lot\"",
       "characters.json: Characters[2].CharacterPrice: expected a number"},
      {"characters.json", "\"Gender\": \"Male\"", "\"Gender\": \"Robot\"",
       "characters.json: Characters[1].Gender: 'Robot' is not Female or Male"},
      {"hoverboards.json", "\"Price\": 2000,", "", "hoverboards.json: Hoverboards[1].Price: missing"},
      {"items.json", "\"Camera\": \"Feet\"", "\"Camera\": \"Toes\"", "is not a camera place"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The process id keeps parallel runs apart. The folder is cleared first because fs::copy fails
    // on files that already exist.
    fs::path dir = fs::temp_directory_path() / ("zk_catalogue_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(source, dir);
    std::ifstream in(dir / c.file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Only the first match is edited, which is why the messages can name an exact index, such as
    // Characters[2] for the first price of 3000. If the data changes and the text is no longer
    // found, the assertion stops the test instead of letting it read an unspoilt file.
    auto at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // catalogue is read.
    std::ofstream(dir / c.file) << text;
    std::string error;
    EXPECT_FALSE(content::frontend::ReadCatalogueFrom(dir.string(), &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    fs::remove_all(dir);
  }
}

}  // namespace
