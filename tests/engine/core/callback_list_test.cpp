/*
 * Checks how callback lists and scene events add, remove and call their entries. Small recorder
 * objects append a letter to a shared string on each call, so one string comparison shows both
 * which entries ran and in what order. Removal works by equality: a callback built afresh from the
 * same object and method matches the one added earlier.
 */
#include "engine/core/callback_list.h"

#include <gtest/gtest.h>

#include <string>

using engine::Callback;
using engine::CallbackList;

namespace {

struct Recorder {
  std::string* log;
  char letter;
  void Tick() { *log += letter; }
};

TEST(CallbackList, DuplicatesAreCalledOncePerEntry) {
  std::string log;
  Recorder a{&log, 'a'};
  CallbackList<void()> list;
  list += Callback<void()>(&a, &Recorder::Tick);
  list += Callback<void()>(&a, &Recorder::Tick);
  list.Invoke();
  EXPECT_EQ(log, "aa");
  // One removal takes out one entry, not every equal one, so the next pass adds a single letter to
  // the two already logged.
  list -= Callback<void()>(&a, &Recorder::Tick);
  list.Invoke();
  EXPECT_EQ(log, "aaa");
}

TEST(CallbackList, RemovesTheLastEqualEntry) {
  std::string log;
  Recorder a{&log, 'a'}, b{&log, 'b'};
  CallbackList<void()> list;
  list += Callback<void()>(&a, &Recorder::Tick);
  list += Callback<void()>(&b, &Recorder::Tick);
  list += Callback<void()>(&a, &Recorder::Tick);
  // The list a, b, a becomes a, b. Taking out the first match instead would leave b, a and log
  // "ba".
  list -= Callback<void()>(&a, &Recorder::Tick);
  list.Invoke();
  EXPECT_EQ(log, "ab");
}

TEST(CallbackList, RemovingAnAbsentCallbackChangesNothingAndEmptyIsAbsent) {
  std::string log;
  Recorder a{&log, 'a'}, b{&log, 'b'};
  CallbackList<void()> list;
  list.Invoke();  // empty: nothing happens
  list -= Callback<void()>(&b, &Recorder::Tick);
  EXPECT_TRUE(list.Empty());
  list += Callback<void()>(&a, &Recorder::Tick);
  list -= Callback<void()>(&b, &Recorder::Tick);
  EXPECT_EQ(list.Size(), 1u);
  list -= Callback<void()>(&a, &Recorder::Tick);
  EXPECT_TRUE(list.Empty());
}

// A pass runs on the list as it was when the pass began.
struct SelfEditing {
  CallbackList<void()>* list;
  std::string* log;
  SelfEditing* added = nullptr;
  char letter;
  bool removeSelf = false;
  void Tick() {
    *log += letter;
    if (removeSelf) *list -= Callback<void()>(this, &SelfEditing::Tick);
    if (added) *list += Callback<void()>(added, &SelfEditing::Tick);
    // Cleared so that the extra callback is added once and not again on every later pass.
    added = nullptr;
  }
};

TEST(CallbackList, ChangesDuringAPassApplyFromTheNextPass) {
  std::string log;
  CallbackList<void()> list;
  SelfEditing late{&list, &log, nullptr, 'c'};
  SelfEditing remover{&list, &log, nullptr, 'r', true};
  // This one adds `late` during its first call, while the remover before it has already taken
  // itself out.
  SelfEditing adder{&list, &log, &late, 'a'};
  SelfEditing last{&list, &log, nullptr, 'z'};
  list += Callback<void()>(&remover, &SelfEditing::Tick);
  list += Callback<void()>(&adder, &SelfEditing::Tick);
  list += Callback<void()>(&last, &SelfEditing::Tick);
  list.Invoke();
  EXPECT_EQ(log, "raz");  // the remover finished its pass, the added one waits
  log.clear();
  list.Invoke();
  EXPECT_EQ(log, "azc");
}

TEST(CallbackList, LambdasAreEqualByIdentity) {
  int calls = 0;
  int identity = 0;
  CallbackList<void(int)> list;
  list += Callback<void(int)>(&identity, [&](int n) { calls += n; });
  list.Invoke(3);
  // Lambdas can't be compared, so the identity pointer alone decides the match and the function
  // may be null here.
  list -= Callback<void(int)>(&identity, nullptr);
  list.Invoke(3);
  EXPECT_EQ(calls, 3);
}

}  // namespace

#include "engine/core/scene_event.h"

namespace {

TEST(SceneEvent, OwnedListenersAreRemovedAloneAndInvokeRunsInOrder) {
  std::string log;
  engine::SceneEvent<> event;
  int owner = 0;
  event.AddListener([&] { log += "a"; });
  event.AddListener(&owner, [&] { log += "b"; });
  event.AddListener([&] { log += "c"; });
  event.Invoke();
  // Only the listener added under this owner goes: the first pass logs "abc", the second "ac".
  event.RemoveListener(&owner);
  event.Invoke();
  EXPECT_EQ(log, "abcac");
  event.RemoveAllListeners();
  event.Invoke();
  EXPECT_EQ(log, "abcac");
}

}  // namespace
