/*
 * Checks how the red-bag event bus drops listeners. Two ears append their letters to one shared
 * string, so the string shows who heard an event and in which order.
 */
#include "RewardTest.h"
#include "reward/events/RBEventManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

struct BusEar final : Object {
  BusEar(std::string& heard, char name) : heard(heard), name(name) {}

  void Hear() { heard += name; }

  std::string& heard;
  char name;
};

class RedBagBus : public RewardTest {
 protected:
  std::string Raise(std::string_view event) {
    // Returning the string also empties it, so each event is judged on its own.
    RBEventManager::Dispatcher(event);
    return std::exchange(heard, "");
  }

  // Must stay above the ears, which bind a reference to it when they are constructed.
  std::string heard;
  BusEar a{heard, 'a'};
  BusEar b{heard, 'b'};
};

TEST_F(RedBagBus, AListenerLeavesByItselfButAnOwnersNamesLeaveWhole) {
  constexpr std::string_view kShared = "shared", kOwn = "own";
  const auto listen = [](std::string_view event, BusEar& ear) {
    RBEventManager::Addlistener(event, &ear, &BusEar::Hear);
  };
  listen(kShared, a);
  listen(kShared, b);
  listen(kOwn, b);
  RBEventManager::Removelistener(kShared, &a, &BusEar::Hear);
  EXPECT_EQ(Raise(kShared), "b");

  listen(kShared, a);
  // Removing an owner drops each name it listens to, along with the other listeners there; b loses
  // "shared" but keeps "own", where a never listened.
  RBEventManager::RemoveTarget(a);
  EXPECT_EQ(Raise(kShared), "") << "the name goes with every listener";
  EXPECT_EQ(Raise(kOwn), "b");
  RBEventManager::RemoveTarget(b);
  EXPECT_EQ(Raise(kOwn), "");
}

}  // namespace
