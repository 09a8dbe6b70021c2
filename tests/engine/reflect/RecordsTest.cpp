/*
 * Turns a small self-nesting record into JSON and back, then reads settings with the same field
 * table, to fix which departures from the expected shape are forgiven and which are refused.
 */
#include "engine/reflect/Records.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

enum class Size { None = -1, Small, Huge = 126 };

struct Order {
  // The order of these calls is the order of the keys in the written text.
  static void Describe(Fields<Order>& fields) {
    fields.Add("name", &Order::name).Add("count", &Order::count).Add("at", &Order::at).Add("share", &Order::share);
    fields.Add("size", &Order::size).Add("extras", &Order::extras);
  }

  std::string name = "果汁";
  int count = 3;
  std::int64_t at = 1'767'607'200'000;
  float share = 0.1f;
  Size size = Size::Small;
  std::vector<Order> extras;
};

TEST(Records, AreWrittenCompactlyInFieldOrder) {
  EXPECT_EQ(ToJson(Order{}), R"({"name":"果汁","count":3,"at":1767607200000,"share":0.1,"size":0,"extras":[]})");
}

TEST(Records, KeepTheirDefaultsForWhatTheTextLacks) {
  // A null counts as absent, an unknown key is skipped, and 7.0 is taken for a whole number.
  const auto order = FromJson<Order>(R"({"name":null,"unknown":1,"extras":[{"count":7.0,"size":"Huge"}]})");
  ASSERT_TRUE(order);
  EXPECT_EQ(order->name, "果汁");
  EXPECT_EQ(order->extras.at(0).count, 7);
  EXPECT_EQ(order->extras.at(0).size, Size::Huge);
}

TEST(Records, AreNotMadeFromTextOfTheWrongShape) {
  // 2147483648 is one more than a 32-bit int holds and 1e300 is beyond a float; the deep nesting
  // must be refused without using up the stack.
  const std::string cases[] = {"",
                               "[]",
                               "{",
                               R"({"count":"3"})",
                               R"({"count":2147483648})",
                               R"({"share":1e300})",
                               R"({"extras":[1]})",
                               std::string(100000, '[') + std::string(100000, ']')};
  for (const std::string& text : cases) EXPECT_FALSE(FromJson<Order>(text)) << text.substr(0, 30);
}

TEST(Records, EnumeratorsAreKnownByNameAtBothEndsOfTheRange) {
  EXPECT_EQ(EnumName(Size::None), "None");
  EXPECT_EQ(EnumName(Size::Huge), "Huge");
  EXPECT_EQ(EnumName(Size{7}), "7");
  EXPECT_EQ(ParseEnum<Size>("Small"), Size::Small);
  EXPECT_EQ(ParseEnum<Size>("Medium"), std::nullopt);
}

using Settings = EngineTest;

TEST_F(Settings, AWrongOneIsNamed) {
  // Settings are stricter than FromJson above: the misspelt cuont is an error here, and the
  // message gives the path down to the value, with list entries counted from 0.
  config.settings = R"({"a":{"extras":[{"count":true}]},"b":{"cuont":1},"c":{"count":1}})";
  Restart();
  EXPECT_THAT([] { ReadSettings<Order>("a"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("a.extras.0.count")));
  EXPECT_THAT([] { ReadSettings<Order>("b"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("b.cuont")));
  EXPECT_EQ(ReadSettings<Order>("c").count, 1);
}

}  // namespace
}  // namespace engine
