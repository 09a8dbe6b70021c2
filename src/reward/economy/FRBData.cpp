/*
 * Lists the members of the saved red-bag record by name and pulls its counters back into range.
 * FRBDataManager calls BringIntoRange straight after loading, so later code starts from repaired
 * counters.
 */
#include "reward/economy/FRBData.h"

#include <algorithm>

#include "engine/reflect/Fields.h"

namespace RBSDKWrapper {

// Pairs each member with its own name as text. A member added to the struct needs a line here too,
// or it goes undescribed.
void FRBData::Describe(engine::Fields<FRBData>& fields) {
  fields.Add("isOpenTest", &FRBData::isOpenTest)
      .Add("isUseTestData", &FRBData::isUseTestData)
      .Add("isOpenTestBtn", &FRBData::isOpenTestBtn)
      .Add("isEnableIBU", &FRBData::isEnableIBU)
      .Add("isTofTrue", &FRBData::isTofTrue)
      .Add("passLvDensity", &FRBData::passLvDensity)
      .Add("gamingDensity", &FRBData::gamingDensity)
      .Add("openRBDensity", &FRBData::openRBDensity)
      .Add("videoAdPointDensity", &FRBData::videoAdPointDensity)
      .Add("loginDayTest", &FRBData::loginDayTest)
      .Add("userLvTest", &FRBData::userLvTest)
      .Add("fAmountTest", &FRBData::fAmountTest)
      .Add("isOpenTrue", &FRBData::isOpenTrue)
      .Add("isOpenFalse", &FRBData::isOpenFalse)
      .Add("coinsTotal", &FRBData::coinsTotal)
      .Add("passLvLeftNum", &FRBData::passLvLeftNum)
      .Add("adLeftNum", &FRBData::adLeftNum)
      .Add("adNum_special", &FRBData::adNum_special)
      .Add("supriceRBGainState", &FRBData::supriceRBGainState)
      .Add("loginDays", &FRBData::loginDays)
      .Add("rbGainNums", &FRBData::rbGainNums)
      .Add("decreaseTimes", &FRBData::decreaseTimes)
      .Add("gamePlayTimes", &FRBData::gamePlayTimes)
      .Add("extraWithdrawList", &FRBData::extraWithdrawList)
      .Add("extraWithdrawChanceList", &FRBData::extraWithdrawChanceList)
      .Add("turntableCoinTimes", &FRBData::turntableCoinTimes)
      .Add("fullScreenTimes", &FRBData::fullScreenTimes);
}

void FRBData::BringIntoRange() {
  // Clamps in place through pointers: -5 becomes 0, and 2,000,000,000 becomes 1,000,000,000.
  // passLvLeftNum is left out because its -1 has a meaning; raised to 0, it would make
  // CheckShowPassLvPopUp report a red bag as due.
  for (int* count :
       {&coinsTotal, &adNum_special, &loginDays, &rbGainNums, &decreaseTimes, &gamePlayTimes, &turntableCoinTimes}) {
    *count = std::clamp(*count, 0, kLargestCount);
  }
}

}  // namespace RBSDKWrapper
