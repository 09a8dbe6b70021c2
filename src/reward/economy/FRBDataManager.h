#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Runtime.h"
#include "reward/economy/FRBData.h"

namespace RBSDKWrapper {

/// Owns the red-bag record, whose fields FRBData explains. Every change marks it dirty, and RBCtrl writes it at most
/// once a frame.
class FRBDataManager {
 public:
  static FRBDataManager& I() { return engine::Single<FRBDataManager>(); }

  void Init() { Load(); }
  /// Takes the stored record, if there is one that can be read.
  void Load();
  void Save() const;
  /// Saves if anything has changed.
  void CheckSave();

  // Counters

  int gamePlayTimes() const { return mData.gamePlayTimes; }
  void setGamePlayTimes(int value) { Change(mData.gamePlayTimes, value); }
  int adNum_special() const { return mData.adNum_special; }
  void setAdNum_special(int value) { Change(mData.adNum_special, value); }
  int loginDays() const { return mData.loginDays; }
  void setLoginDays(int value) { Change(mData.loginDays, value); }
  int supriceRBGainState() const { return mData.supriceRBGainState; }
  void setSupriceRBGainState(int value) { Change(mData.supriceRBGainState, value); }
  int fullScreenTimes() const { return mData.fullScreenTimes; }
  void setFullScreenTimes(int value) { Change(mData.fullScreenTimes, value); }
  int rbGainNums() const { return mData.rbGainNums; }
  /// Climbs no further than the daily target. Reaching that counts a login day.
  void setRbGainNums(int value);

  // The local economy

  int coinsTotal() const { return mData.coinsTotal; }
  void setCoinsTotal(int value) { Change(mData.coinsTotal, value); }
  int adLeftNum() const { return mData.adLeftNum; }
  void setAdLeftNum(int value) { Change(mData.adLeftNum, value); }
  int decorateTimes() const { return mData.decreaseTimes; }
  void setDecorateTimes(int value) { Change(mData.decreaseTimes, value); }
  int turntableCoinTimes() const { return mData.turntableCoinTimes; }
  void setTurntableCoinTimes(int value) { Change(mData.turntableCoinTimes, value); }
  int passLvLeftNum() const { return mData.passLvLeftNum; }
  void PassLvLeftNumDirty(int value) { Change(mData.passLvLeftNum, value); }

  // Extra withdrawals, each known by the time at which it runs out

  /// Drops the chances that have run out, and raises `FRBExtraWithdrawChange_Dirty` if there were any.
  const std::vector<std::int64_t>& extraWithdrawChanceList();
  /// Raises `FRBExtraWithdrawChange_Dirty`, unless the chance is held already.
  void AddExtraWithdrawChance(std::int64_t time);
  void RemoveExtraWithdrawChance(std::int64_t time);
  /// Drops the withdrawals that have run out.
  const FRBData::WithDrawList& extraWithdrawList();
  void AddExtraWithdraw(std::int64_t time, int coin);
  void RemoveExtraWithdraw(std::int64_t time);

  // The developer's overrides

  bool isOpenTest() const { return mData.isOpenTest; }
  void setIsOpenTest(bool value) { Change(mData.isOpenTest, value); }
  bool isUseTestData() const { return mData.isUseTestData; }
  void setIsUseTestData(bool value) { Change(mData.isUseTestData, value); }
  bool isOpenTestBtn() const { return mData.isOpenTestBtn; }
  void setIsOpenTestBtn(bool value) { Change(mData.isOpenTestBtn, value); }
  bool isEnableIBU() const { return mData.isEnableIBU; }
  void setIsEnableIBU(bool value) { Change(mData.isEnableIBU, value); }
  bool isTofTrue() const { return mData.isTofTrue; }
  void setIsTofTrue(bool value) { Change(mData.isTofTrue, value); }
  bool isOpenTrue() const { return mData.isOpenTrue; }
  void setIsOpenTrue(bool value) { Change(mData.isOpenTrue, value); }
  bool isOpenFalse() const { return mData.isOpenFalse; }
  void setIsOpenFalse(bool value) { Change(mData.isOpenFalse, value); }
  int passLvDensity() const { return mData.passLvDensity; }
  void setPassLvDensity(int value) { Change(mData.passLvDensity, value); }
  int gamingDensity() const { return mData.gamingDensity; }
  void setGamingDensity(int value) { Change(mData.gamingDensity, value); }
  int openRBDensity() const { return mData.openRBDensity; }
  void setOpenRBDensity(int value) { Change(mData.openRBDensity, value); }
  int videoAdPointDensity() const { return mData.videoAdPointDensity; }
  void setVideoAdPointDensity(int value) { Change(mData.videoAdPointDensity, value); }
  int userLvTest() const { return mData.userLvTest; }
  void setUserLvTest(int value) { Change(mData.userLvTest, value); }
  int fAmountTest() const { return mData.fAmountTest; }
  void setFAmountTest(int value) { Change(mData.fAmountTest, value); }
  int loginDayTest() const { return mData.loginDayTest; }
  void setLoginDayTest(int value) { Change(mData.loginDayTest, value); }
  /// The days to add to the server's login days.
  int GetLogDayExtra() const { return isUseTestData() ? loginDayTest() : 0; }

 private:
  template <class T>
  void Change(T& field, T value) {
    field = value;
    mIsDirty = true;
  }

  FRBData mData;
  bool mIsDirty = false;
};

}  // namespace RBSDKWrapper
