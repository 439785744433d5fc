// Scene objects that take the banner away while they show, show the
// rectangle ad while they show, and let a cut-scene in a banner-less scene
// show the banner; the house-ads marker does nothing at all.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "game/ads/banner_scene_helpers.h"

namespace {

using ads_testing::AdsTest;
using game::AddIds;
using game::Adds;

class BannerHelpersTest : public AdsTest {
 protected:
  void SetUp() override {
    BuildAds();
    ASSERT_TRUE(RunUntil(600, [this] { return manager->UnitsSetUp(); }));
  }
  bool Visible(const std::string& unit) { return network().Unit(unit).viewVisible; }
  // A hidden object with `T` on it.
  template <class T>
  engine::GameObject& Helper(const char* name) {
    engine::GameObject& go = Create(name);
    go.SetActive(false);
    go.AddComponent<T>();
    return go;
  }
};

TEST_F(BannerHelpersTest, APanelHidesTheBannerWhileItShows) {
  adds->Banner = Adds::BannerType::TopBanner;
  calling->ShowBanner();
  RunSeconds(1.1f);
  ASSERT_TRUE(Visible(AddIds::AppLovinBannerId));
  engine::GameObject& panel = Helper<game::HideBanner>("Panel");
  panel.SetActive(true);
  EXPECT_FALSE(Visible(AddIds::AppLovinBannerId));
  panel.SetActive(false);
  RunSeconds(1.1f);
  EXPECT_TRUE(Visible(AddIds::AppLovinBannerId));
}

TEST_F(BannerHelpersTest, ANativeSlotShowsTheRectangleAdWhileItShows) {
  engine::GameObject& slot = Helper<game::NativeAdsController>("NativeSlot");
  slot.SetActive(true);
  RunSeconds(1.1f);
  EXPECT_TRUE(Visible(AddIds::AppLovinNativeBannerId));
  slot.SetActive(false);
  EXPECT_FALSE(Visible(AddIds::AppLovinNativeBannerId));
}

// A cut-scene leaves a scene's own banner alone; in a scene without one its
// show request finds nothing to show.
TEST_F(BannerHelpersTest, ACutsceneActsOnlyInABannerlessSceneWhereItShowsNothing) {
  adds->Banner = Adds::BannerType::TopBanner;
  calling->ShowBanner();
  RunSeconds(1.1f);
  ASSERT_TRUE(Visible(AddIds::AppLovinBannerId));
  engine::GameObject& cutscene = Helper<game::TimelineAdsController>("Cutscene");
  cutscene.SetActive(true);
  cutscene.SetActive(false);
  EXPECT_TRUE(Visible(AddIds::AppLovinBannerId)) << "not hidden by a scene that has a banner";

  adds->Banner = Adds::BannerType::None;
  calling->HideBanner();
  Helper<game::NoInHouseAdsController>("NoHouseAds").SetActive(true);
  cutscene.SetActive(true);
  RunSeconds(1.1f);
  EXPECT_FALSE(Visible(AddIds::AppLovinBannerId));
  cutscene.SetActive(false);
  EXPECT_FALSE(Visible(AddIds::AppLovinBannerId));
}

}  // namespace
