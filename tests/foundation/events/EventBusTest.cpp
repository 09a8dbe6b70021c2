/*
 * Checks who hears an event, in what order, and when a registration is refused or dropped. The
 * listeners append to one shared string, so a single comparison shows both the calls and their
 * order. The buses are static and separated by target type; the message center is a singleton that
 * keeps plain and data-carrying listeners apart under one key.
 */
#include "foundation/FoundationTest.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/MessageCenter.h"

using namespace engine;
using namespace DaxEvents;
using namespace testing;

namespace {

// Holds a reference to the string, which must outlive it. The methods differ in signature so that
// tests can provoke a mismatch.
struct Ear final : Object {
  Ear(std::string& heard, char name) : heard(heard), name(name) {}

  void Hear() { heard += name; }
  void HearFlag(bool flag) { heard += flag ? "yes" : "no"; }
  void HearAll(int count, const std::string& text, SceneObject& object, bool, std::int64_t big) {
    heard += fmt::format("{} {} {} {}", count, text, object.name(), big);
  }
  void HearData(const EventData& data) { heard += data.CorventToString(1); }

  std::string& heard;
  char name;
};

class Bus : public FoundationTest {
 protected:
  template <class... Args>
  std::string Raise(Args&&... args) {
    // Returns what this raise added and empties the string, so successive raises can be compared
    // on their own.
    GlobalEvent::Dispatcher("ping", std::forward<Args>(args)...);
    return std::exchange(heard, "");
  }
  static void Add(Ear& ear) { GlobalEvent::Addlistener("ping", &ear, &Ear::Hear); }
  static void Remove(Ear& ear) { GlobalEvent::Removelistener("ping", &ear, &Ear::Hear); }

  std::string heard;
  Ear a{heard, 'a'};
  Ear b{heard, 'b'};
};

TEST_F(Bus, AListenerCountsOnceWhileAloneAndOncePerRegistrationInCompany) {
  Add(a);
  Add(a);
  // The second registration is dropped because a is the only listener.
  EXPECT_EQ(Raise(), "a");
  Add(b);
  // With b present a repeat does count, so a is called before and after b.
  Add(a);
  EXPECT_EQ(Raise(), "aba");
  // One removal takes one registration, the latest: the result is ab, not ba.
  Remove(a);
  EXPECT_EQ(Raise(), "ab");
}

TEST_F(Bus, AnotherSignatureIsRefusedUntilTheNameIsFree) {
  Add(a);
  // The first listener fixes the name's signature, so this one is logged and left out.
  GlobalEvent::Addlistener("ping", &b, &Ear::HearFlag);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Linsten: ping Error,You Must linsten Same Signed Function")));
  EXPECT_EQ(Raise(), "a");
  // A raise with the wrong arguments calls nobody and records a fault.
  EXPECT_EQ(Raise(true), "");
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("ping")));

  Remove(a);
  // Removing the last listener frees the name, and another signature is now accepted.
  GlobalEvent::Addlistener("ping", &b, &Ear::HearFlag);
  EXPECT_EQ(Raise(false), "no");
}

TEST_F(Bus, ValuesTextsAndObjectsArriveInOrder) {
  GlobalEvent::Addlistener("ping", &a, &Ear::HearAll);
  // A const int and a string literal must still match the listener's int and const std::string&.
  // The last value, 2 to the 40th, would not fit in 32 bits.
  const int count = 3;
  EXPECT_EQ(Raise(count, "ripe", SceneObject::Create("pears"), true, std::int64_t{1} << 40),
            "3 ripe pears 1099511627776");
}

TEST_F(Bus, ChangesDuringARaiseCountFromTheNext) {
  const auto swapListeners = [this] {
    Remove(a);
    Add(b);
  };
  GlobalEvent::Listen("ping", Callback<>(kNoOwner, swapListeners));
  Add(a);
  // The swap runs first, yet a is still called and b is not: a raise works with the listeners it
  // started with.
  EXPECT_EQ(Raise(), "a");
  EXPECT_EQ(Raise(), "b");
}

TEST_F(Bus, AListenerWhoseOwnerIsGoneIsNotCalledAndFreesTheName) {
  auto gone = std::make_unique<Ear>(heard, 'g');
  Add(*gone);
  gone.reset();
  // This is accepted only because the dead listener no longer holds the name to its empty
  // signature.
  GlobalEvent::Addlistener("ping", &b, &Ear::HearFlag);
  EXPECT_EQ(Raise(true), "yes");
}

TEST_F(Bus, AnOwnerLeavesWithAllItsRegistrationsAndNobodyElses) {
  for (Ear* ear : {&a, &b, &a}) Add(*ear);
  GlobalEvent::RemoveTarget(a);
  EXPECT_EQ(Raise(), "b");
  GlobalEvent::RemoveTarget(b);
  EXPECT_EQ(Raise(), "");
}

TEST_F(Bus, TwoBusesDoNotHearEachOther) {
  struct OtherTarget final : EventTarget {};
  Add(a);
  EventBus<OtherTarget>::Addlistener("ping", &b, &Ear::Hear);
  EXPECT_EQ(Raise(), "a");
  EventBus<OtherTarget>::Dispatcher("ping");
  EXPECT_EQ(heard, "b");
}

TEST_F(Bus, ATemplateHearsAnEventWhileItsListenerIsEnabled) {
  // The xml delimiter is needed because the text contains a bracket followed by a quote, which
  // would end a plain raw string.
  SceneObject& root = Build(R"xml(<object><GlobalEventListener events="lamp:SetActive(true)"/>
                                    <object name="lamp" active="false"/></object>)xml");
  root.SetActive(false);
  GlobalEvent::Dispatcher("DefaultEvent");
  EXPECT_FALSE(root.Child(0)->activeSelf());
  root.SetActive(true);
  GlobalEvent::Dispatcher("DefaultEvent");
  EXPECT_TRUE(root.Child(0)->activeSelf());
}

TEST_F(Bus, TheMessageCenterKeepsTwoListsAKeyAndWarnsOfUnknownOnes) {
  MessageCenter& center = MessageCenter::Instance();
  EventData data;
  data.SetData(std::string("12"), 2.5f, std::string("TRUE"));
  center.On("m", Callback<>(&a, &Ear::Hear));
  center.On("m", Callback<const EventData&>(&b, &Ear::HearData));
  center.Emit("m", data);
  center.Emit("m");
  center.Off("m", Callback<>(&a, &Ear::Hear));
  center.Emit("m");
  // The raise with data reached only b, and the one without only a. After Off the third found
  // nobody but gave no warning, since the key still existed.
  EXPECT_EQ(heard, "2.5a");
  center.Remove("m");
  center.Emit("m", data);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("[emit]没有这个定义的事件:m")));

  // Index 9 is past the three values and the int conversion falls back to the first, "12", while
  // the float conversion below gives 0. 2.5 is cut to 2, and TRUE is read whatever its case.
  EXPECT_EQ(data.CorventToInt(9), 12);
  EXPECT_EQ(data.CorventToInt(1), 2);
  EXPECT_TRUE(data.CorventToBool(2));
  EXPECT_EQ(data.CorventToFloat(4), 0);
}

}  // namespace
