#pragma once

#include "foundation/singletons/Singleton.h"
#include "game/props/E_PropType.h"
#include "game/save/DataSave.h"

/// Owns the player's save. Every change marks it dirty, and the game scene writes it at most once a frame.
class DataManager final : public DaxUtils::Singleton<DataManager> {
 public:
  void Init();
  /// Takes the stored record, if there is one that can be read.
  void Load();
  void Save();
  /// Saves if anything has changed.
  void CheckSave();

  const DataSave& Data() const { return mData; }

  /// The highest level reached, from 0.
  int Lv() const { return mData.lv; }
  void setLv(int lv) { Change(mData.lv, lv); }
  /// The level last started.
  int preLv() const { return mData.preLv; }
  void setPreLv(int lv) { Change(mData.preLv, lv); }
  bool isFirstGame() const { return mData.isFirstGame; }
  void setIsFirstGame(bool isFirst) { Change(mData.isFirstGame, isFirst); }

  /// 1 once the first-withdraw promotion has been shown. `firstRBGainState` is the same value.
  int firstWithdraw() const { return mData.firstRBGain; }
  void setFirstWithdraw(int state) { Change(mData.firstRBGain, state); }
  int firstRBGainState() const { return firstWithdraw(); }
  void setFirstRBGainState(int state) { setFirstWithdraw(state); }

  int roleExp() const { return mData.roleExp; }
  void setRoleExp(int exp);
  /// The player's level by experience, from 1 to 30.
  int roleLv() const { return mRoleLv; }
  void RefreshRoleLv();

  /// Changes the held count, and raises "PropData_Dirty". Ask IsCanUseProp before spending.
  void PropDirty(E_PropType type, int offset);
  int GetPropNumByType(E_PropType type) const;
  bool IsCanUseProp(E_PropType type) const { return GetPropNumByType(type) > 0; }

  /// Keeps the stars when they are the level's best.
  void LvStarLevelDirty(int level, int stars);
  int GetStarByLv(int level) const;

 private:
  template <class T>
  void Change(T& field, T value) {
    field = value;
    mIsDirty = true;
  }

  DataSave mData;
  bool mIsDirty = false;
  int mRoleLv = 1;
};
