#include "app/Options.h"

#include <fstream>

#include "engine/core/Json.h"
#include "support/EngineTest.h"

namespace app {
namespace {

Options Parse(std::vector<const char*> arguments, Program program = Program::Scripted) {
  arguments.insert(arguments.begin(), "zefaro");
  return ParseOptions(program, static_cast<int>(arguments.size()), arguments.data()).value();
}

TEST(CommandLine, SetsTheScreenSeedAndLocalTime) {
  const Options options = Parse({"--screen", "1440x1920", "--seed", "7", "--now", "2026-01-05T10:00:00"});
  EXPECT_EQ(options.config.screen.size(), engine::Vec2(1440, 1920));
  EXPECT_EQ(options.config.seed, 7u);
  EXPECT_EQ(engine::Clock::ToLocal(*options.config.startUtcMillis), 1'767'607'200'000);
}

TEST(CommandLine, AMistakeIsOneLineThatSaysWhatAndWhere) {
  const TempDir folder;
  const std::string broken = folder.path() / "broken.json";
  const std::string stray = folder.path() / "stray.json";
  std::ofstream(broken) << "{\n\"build\": ,}";
  std::ofstream(stray) << R"({"biuld": {}})";

  const std::pair<std::vector<const char*>, std::string> cases[] = {
      {{"--sceen", "1"}, "--sceen"},
      {{"--screen", "1080"}, "--screen"},
      {{"--screen", "0x0"}, "--screen"},
      {{"--seed", "many"}, "--seed"},
      {{"--now", "today"}, "--now"},
      {{"--settings", "/no/such.json"}, "/no/such.json"},
      {{"--settings", broken.c_str()}, "broken.json: parse error at line 2"},
      {{"--settings", stray.c_str()}, "biuld"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Parse(mistake.first); }, testing::ThrowsMessage<UsageError>(AllOf(
                                                   testing::HasSubstr(mistake.second), Not(testing::HasSubstr("\n")))));
  }
}

}  // namespace
}  // namespace app
