/*
 * Runs the game under an Ordeal in each mode, and once with a hostile SDK, and expects no
 * findings.
 */
#include "harness/Ordeal.h"
#include "support/EngineTest.h"

namespace harness {

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Mode.
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> Findings(const Mode& mode, double seconds, bool isSdkHostile) {
  std::uint64_t seed = 0;
  // The seed depends on the name alone, so a mode repeats its seed: "AB" gives 65 * 31 + 66 =
  // 2081.
  for (const char letter : mode.name) seed = seed * 31 + letter;
  const TempDir profile;
  return Ordeal{mode, seed, seconds, isSdkHostile, profile.path()}.Run().findings;
}

using MonkeyInMode = testing::TestWithParam<Mode>;

TEST_P(MonkeyInMode, LeavesNoFaultAndNoDeadEnd) { EXPECT_THAT(Findings(GetParam(), 45, false), IsEmpty()); }

INSTANTIATE_TEST_SUITE_P(Every, MonkeyInMode, testing::ValuesIn(EveryMode()));

TEST(Monkey, LeavesNeitherWithAHostileSdk) { EXPECT_THAT(Findings(EveryMode().front(), 180, true), IsEmpty()); }

// A game that cannot be entered must yield a finding; otherwise the empty lists above would prove
// nothing.
TEST(Monkey, ReportsAGameThatCannotBePlayed) {
  const Mode lockedOut{"LockedOut", R"({"sandbox": {"loginFails": true}})"};
  EXPECT_THAT(Findings(lockedOut, 1, false), ElementsAre(HasSubstr("the bot did not reach an open board")));
}

}  // namespace
}  // namespace harness
