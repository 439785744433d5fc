// Local reminders survive a restart: one that fell due while the game was
// closed shows at the next start; a broken file leaves the scheduler empty.
#include "engine/services/notification_scheduler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/services/modal_dialogs.h"

namespace {

using engine::NotificationScheduler;
using engine::ScheduledNotification;

// Keeps the reminder file and the wall clock outside the world, so a test can end one world, move
// the clock and build another one on the same file, as a restart of the game would. Scheduler()
// connects both to a new world; Initialize is left to the test, which has to add its listeners
// first, because overdue reminders are delivered during that call.
class NotificationSchedulerTest : public ::testing::Test {
 protected:
  NotificationSchedulerTest() {
    // The process id and the test name keep tests and parallel runs apart. Removing the file both
    // here and in the destructor clears away what a crashed run with the same id left behind.
    path = std::filesystem::temp_directory_path() /
           ("zk-notes-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    std::filesystem::remove(path);
  }
  ~NotificationSchedulerTest() override { std::filesystem::remove(path); }

  NotificationScheduler& Scheduler(engine::World& world) {
    auto& s = world.System<NotificationScheduler>();
    s.SetStoragePath(path);
    // Reads now at each call, so a test moves time forward by changing the field. World::Tick does
    // not touch it.
    s.SetWallClock([this] { return now; });
    return s;
  }

  std::filesystem::path path;
  std::int64_t now = 1'700'000'000;
};

TEST_F(NotificationSchedulerTest, AReminderDueWhileClosedShowsAtTheNextStart) {
  {
    engine::World world;
    Scheduler(world).Schedule("Zoo", "Your animals miss you!", 180 * 60);
    world.Tick(0.1f);
  }
  // Five seconds past the due time of 10,800 seconds, while no world exists that could deliver the
  // reminder.
  now += 180 * 60 + 5;
  {
    engine::World world;
    NotificationScheduler& scheduler = Scheduler(world);
    std::vector<ScheduledNotification> got;
    scheduler.delivered.Add({&got, [&got](const ScheduledNotification& n) { got.push_back(n); }});
    scheduler.Initialize();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "Your animals miss you!");
    EXPECT_TRUE(scheduler.Pending().empty());
    auto& dialogs = world.System<engine::ModalDialogs>();
    EXPECT_EQ(dialogs.OpenTitle(), "Zoo");
    EXPECT_EQ(dialogs.OpenText(), "Your animals miss you!");
  }
  // Delivered once: a third start shows nothing.
  engine::World again;
  NotificationScheduler& third = Scheduler(again);
  third.Initialize();
  EXPECT_FALSE(again.System<engine::ModalDialogs>().IsOpen());
}

TEST_F(NotificationSchedulerTest, ANotYetDueReminderWaitsAndFiresDuringPlay) {
  engine::World world;
  NotificationScheduler& scheduler = Scheduler(world);
  int delivered = 0;
  scheduler.delivered.Add({&delivered, [&delivered](const ScheduledNotification&) { ++delivered; }});
  scheduler.Schedule("Zoo", "Later", 60);
  world.Tick(0.1f);
  EXPECT_EQ(delivered, 0);
  // The two Ticks add up to 0.2 seconds, so only the wall clock, now 61 seconds on, can make the
  // 60-second reminder due.
  now += 61;
  world.Tick(0.1f);
  EXPECT_EQ(delivered, 1);
}

TEST_F(NotificationSchedulerTest, RemindersDueTogetherShowOneBoxButAreAllReported) {
  {
    engine::World world;
    NotificationScheduler& scheduler = Scheduler(world);
    // Delays of 60 to 64 seconds, all long past after the hour added below.
    for (int i = 0; i < 5; ++i) scheduler.Schedule("Zoo", "Reminder " + std::to_string(i), 60 + i);
  }
  now += 3600;
  engine::World world;
  NotificationScheduler& scheduler = Scheduler(world);
  int delivered = 0;
  scheduler.delivered.Add({&delivered, [&delivered](const ScheduledNotification&) { ++delivered; }});
  scheduler.Initialize();
  auto& dialogs = world.System<engine::ModalDialogs>();
  EXPECT_EQ(delivered, 5);
  // Only the reminder due last gets a box, and nothing waits behind it, so a player who was away
  // for long does not have to click through a row of dialogs. Listeners still hear of all five.
  EXPECT_EQ(dialogs.OpenText(), "Reminder 4");
  EXPECT_EQ(dialogs.Waiting(), 0u);
}

TEST_F(NotificationSchedulerTest, ABrokenOrHostileFileIsIgnored) {
  // In order: text that is not JSON, an object where a list belongs, an entry whose title is a
  // number, and 307,200 opening brackets, a depth that could exhaust the stack of a recursive
  // parser.
  for (std::string content : {std::string("not json"), std::string("{\"a\":1}"),
                              std::string("[{\"title\":1,\"text\":\"x\",\"due\":0}]"),
                              std::string(300 * 1024, '[')}) {
    // The temporary stream closes at the end of the statement, so the content is complete before
    // the scheduler reads it. Opening also empties the file left by the previous round.
    std::ofstream(path) << content;
    engine::World world;
    NotificationScheduler& scheduler = Scheduler(world);
    scheduler.Initialize();
    EXPECT_TRUE(scheduler.Pending().empty());
  }
}

TEST_F(NotificationSchedulerTest, PendingRemindersAreBounded) {
  engine::World world;
  NotificationScheduler& scheduler = Scheduler(world);
  for (int i = 0; i < 100; ++i)
    scheduler.Schedule("Zoo", std::string(2000, 'a'), 1000 + i);
  // A hundred reminders were asked for, yet the list stops at the limit.
  EXPECT_EQ(scheduler.Pending().size(), NotificationScheduler::kMaxPending);
  // The text of 2000 bytes is shortened to the limit; the reminder is not refused because of its
  // length.
  EXPECT_EQ(scheduler.Pending()[0].text.size(), NotificationScheduler::kMaxTextBytes);
}

}  // namespace
