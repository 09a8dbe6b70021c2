#include "survival/SurvivalTest.h"

#include "game/App.h"
#include "game/save/DataManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/account/Account.h"

Progress Progress::Now() {
  const sandbox::Ledger ledger = sandbox::ReadLedger();
  Progress progress{.level = App::DataManager().Lv(),
                    .coins = ledger.coins + ledger.redPacketNumber + ledger.withdrawnCents * sandbox::kCoinsPerCent};
  for (const auto& [level, stars] : App::DataManager().Data().levelStarRecord) progress.stars += stars;
  return progress;
}

std::ostream& operator<<(std::ostream& out, const Progress& progress) {
  return out << "level " << progress.level << ", " << progress.stars << " stars, " << progress.coins << " coins";
}

SurvivalTest::SurvivalTest()
    : GameTest("{}"), chance(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1) {}

void SurvivalTest::Start() {
  config.seed = chance.Bits();
  Restart();
  Launch();
  Step();
}

std::vector<std::string> SurvivalTest::TakeNotices() {
  std::vector<std::string> lines = TakeLog();
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("notice: "); });
  return lines;
}
