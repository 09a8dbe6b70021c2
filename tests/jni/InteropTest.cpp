/*
 * Exercises the layer between C++ and Java with a small Java class as the partner: choice of
 * overloads, conversion of texts, objects, errors, threads and the release of references. A
 * failing call does not throw into C++; it logs a line and gives the empty value of the type asked
 * for, so the tests read results and log together.
 */
#include <thread>

#include "engine/java/JavaProxy.h"
#include "jni/JvmTest.h"

using namespace engine;
using namespace testing;

namespace {

class Jni : public JvmTest {
 protected:
  static JavaObject Probe() { return Class("org.zefaro.Probe"); }
};

TEST_F(Jni, TheKindOfAnArgumentPicksTheOverload) {
  EXPECT_EQ(Probe().Call<std::string>("kind", -7), "int -7");
  // One shifted by 40 is 1099511627776, too large for an int, so only the long overload can print
  // it.
  EXPECT_EQ(Probe().Call<std::string>("kind", std::int64_t{1} << 40), "long 1099511627776");
  EXPECT_EQ(Probe().Call<std::string>("kind", 0.5f), "float 0.5");
  EXPECT_EQ(Probe().Call<std::string>("kind", 0.25), "double 0.25");
}

TEST_F(Jni, TextsCrossIntactAndBrokenOnesDoNoHarm) {
  // Two characters of 3 bytes, an emoji of 4, a zero and "!" make 12 bytes and 5 code points. The
  // length is given because the zero would otherwise end the text.
  const std::string text("果汁🍹\0!", 12);
  EXPECT_EQ(Probe().Call<int>("codePoints", text), 5);
  EXPECT_EQ(Probe().Call<std::string>("echo", text), text);
  // The byte 0xFF is never valid in UTF-8, so it is replaced by U+FFFD instead of reaching Java.
  EXPECT_EQ(Probe().Call<std::string>("echo", "a\xff"), "a\uFFFD");
  EXPECT_EQ(Probe().Call<std::string>("nothing"), "");
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Jni, ObjectsAreMadeReadAndPassedBack) {
  const JavaObject made = Probe().New("new");
  EXPECT_EQ(made.Get<std::string>("name"), "new");
  EXPECT_EQ(made.Call<std::string>("greet", Probe().Get<JavaObject>("shared")), "new greets shared");
}

TEST_F(Jni, WhateverFailsIsLoggedAndGivesTheEmptyValue) {
  EXPECT_EQ(Probe().Call<int>("fail"), 0);
  EXPECT_EQ(Probe().Call<int>("codePoints", 1), 0);
  EXPECT_EQ(Probe().Call<int>("echo", "text"), 0);
  EXPECT_FALSE(Class("no.Such"));
  // One line for each failure, in the order of the calls: a thrown exception, no overload for an
  // int, a result of the wrong type, an unknown class.
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("IllegalStateException: 坏了"), HasSubstr("NoSuchMethodException"),
                                     HasSubstr("gave String in place of int"), HasSubstr("ClassNotFoundException")));
  // An exception left pending would spoil the next call, so a normal one follows.
  EXPECT_EQ(Probe().Call<int>("codePoints", "still fine"), 10);
}

TEST_F(Jni, ListenersRunOnJavaThreadsAndMayCallBack) {
  const JavaObject probe = Probe();
  std::thread::id ranOn;
  std::string answer;
  probe.Call("runOnAThread", NewJavaRunnable([&] {
               ranOn = std::this_thread::get_id();
               answer = probe.Call<std::string>("echo", "back");
             }));
  // Reading the answer here relies on runOnAThread returning only after the listener has finished.
  EXPECT_EQ(answer, "back");
  EXPECT_NE(ranOn, std::this_thread::get_id());

  const auto function = std::make_shared<JavaProxy>("java.util.function.Function");
  function->Define("apply", [](const JavaObject& given) { return given.Get<std::string>("name"); });
  EXPECT_EQ(probe.Call<std::string>("apply", JavaObject(function)), "shared");

  // A C++ exception must stop at the border to Java, where it is logged once.
  probe.Call("runOnAThread", NewJavaRunnable([] { throw Error("native trouble"); }));
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("native trouble")));
}

TEST_F(Jni, AThreadThatJavaDoesNotKnowMayCall) {
  int length = 0;
  // The probe is found on the test's thread and used on one that the machine has not seen before.
  std::thread([&, probe = Probe()] { length = probe.Call<int>("codePoints", "abc"); }).join();
  EXPECT_EQ(length, 3);
}

TEST_F(Jni, NothingButAKeptResultIsHeldAfterACall) {
  for (int i = 0; i < 100; ++i) {
    Probe().Call<JavaObject>("watch", "text");
    Probe().Call("watch", NewJavaRunnable([] {}));
  }
  const auto kept = Probe().Call<JavaObject>("watch", "text");
  // Two hundred objects were handed over in the loop and dropped; only the one in kept may still
  // be held.
  EXPECT_EQ(Probe().Call<int>("survivors"), 1);
}

}  // namespace
