// SaveManager's legacy cash under "Cash": writes add, labels follow, and the
// lookup instance finds the manager of the loaded scenes.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/legacy_save.h"
#include "legacy_save_fixture.h"

namespace game {
namespace {

// Runs the manager against the current preference store, where the balance lives under one integer
// key. Each test seeds that key or leaves it absent, spawns a manager with two label callbacks,
// then compares store, return values and label texts. Seeding has to come first, because the
// labels already show the balance when the manager is created.
class CashTest : public test::LegacySaveTest {
 protected:
  engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

  // A SaveManager whose two labels land in `labels`.
  SaveManager& Spawn(std::vector<std::string>& labels) {
    // The scope stays open until the callbacks are attached, so the labels can be set on creation
    // although they are added after the component.
    engine::World::BuildScope scope(world);
    auto* manager = Create("SaveManager").AddComponent<SaveManager>();
    labels.assign(2, "");
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // The callback keeps a reference to the caller's vector, which must stay alive and keep its
      // two elements while the manager may update labels.
      manager->Cashtxt.push_back([&labels, i](const std::string& text) { labels[i] = text; });
    }
    return *manager;
  }
};

TEST_F(CashTest, WritesAddToTheStoredCash) {
  Store().SetInt("Cash", 150);
  std::vector<std::string> labels;
  SaveManager& manager = Spawn(labels);
  EXPECT_EQ(labels, (std::vector<std::string>{"$150", "$150"})) << "labels are set on creation";
  manager.AddCash(-100);
  EXPECT_EQ(Store().GetInt("Cash"), 50);
  // The overload with an argument adds instead of assigning: 50 + 20 gives 70.
  manager.Cash(20);
  EXPECT_EQ(manager.Cash(), 70);
  EXPECT_EQ(labels, (std::vector<std::string>{"$70", "$70"}));
}

TEST_F(CashTest, HaveCashComparesWithTheStoredBalance) {
  Store().SetInt("Cash", 40);
  std::vector<std::string> labels;
  SaveManager& manager = Spawn(labels);
  // The balance of 40 covers an equal cost, and a negative cost passes too.
  for (auto [cost, enough] : {std::pair{39, true}, {40, true}, {41, false}, {-5, true}}) {
    EXPECT_EQ(manager.HaveCash(cost), enough) << cost;
  }
}

TEST_F(CashTest, CashStopsAtTheEndsOfInt) {
  Store().SetInt("Cash", std::numeric_limits<int>::max() - 1);
  std::vector<std::string> labels;
  SaveManager& manager = Spawn(labels);
  // One below the maximum plus 10 would overflow, so the sum is held at the maximum.
  manager.AddCash(10);
  EXPECT_EQ(manager.Cash(), std::numeric_limits<int>::max());
}

TEST_F(CashTest, AddDuzivariOnlyReports) {
  std::vector<std::string> labels;
  Spawn(labels).AddDuzivari(25);
  EXPECT_TRUE(log.Contains("Saving fre duzivari + 25"));
  // A missing key also shows that creating the manager only reads the balance.
  EXPECT_FALSE(Store().HasKey("Cash"));
  EXPECT_FALSE(Store().HasKey("Duzivari"));
}

TEST_F(CashTest, FirstManagerIsTheInstanceUntilItIsGone) {
  std::vector<std::string> a, b;
  SaveManager& first = Spawn(a);
  SaveManager& second = Spawn(b);
  EXPECT_EQ(SaveManager::Instance(), &first);
  world.DestroyImmediate(first.gameObject());
  EXPECT_EQ(SaveManager::Instance(), &second);
}

}  // namespace
}  // namespace game
