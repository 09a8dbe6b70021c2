#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/reflect/TypeInfo.h"

/// The saved day record. Its stamps are milliseconds since 1970 UTC, and -1 means never.
struct TimeData {
  std::int64_t lastGameTime = -1;  ///< The latest start.
  int gameDays = -1;               ///< 0 on the first day.
  std::int64_t nextSignTime = -1;  ///< The local midnight after the last sign-in.
  int signDays = -1;

  static void Describe(engine::Fields<TimeData>& fields);
};

enum class E_SignState { NoSign, Signed, Signing, SignOver };

/// Knows whether this start is the first of the day, and keeps a sign-in cycle of a week.
class TimeRecord {
 public:
  using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

  static constexpr std::string_view SAVE_KEY = "TimeRecord";
  static constexpr int signMaxDay = 7;

  static TimeRecord& I() { return engine::Single<TimeRecord>(); }

  /// What the wall clock shows.
  static LocalTime Now();
  /// The stamp of a time on the wall clock. That of the present moment is `engine::Time().utcMillis()`.
  static std::int64_t ConvertDateTimeToUtc_13(LocalTime time);

  /// Loads the record and enters this start in it.
  void Init();
  /// Saves if anything has changed.
  void CheckSave();

  const TimeData& data() const { return mData; }
  /// The local date is later than that of the start before.
  bool isFirstLoginToday() const { return mIsFirstLoginToday; }

  E_SignState GetSignState(int day) const;
  /// Records today's sign-in.
  void SignDirty();

 private:
  void Load();
  void Save() const;

  TimeData mData;
  bool mIsDirty = false;
  bool mIsFirstLoginToday = false;
  bool mIsSignedToday = false;
};

/// The time stamps without the day record.
struct TimeCtrl {
  static TimeCtrl& I() { return engine::Single<TimeCtrl>(); }
  std::int64_t ConvertDateTimeToUtc_13(TimeRecord::LocalTime time) const {
    return TimeRecord::ConvertDateTimeToUtc_13(time);
  }
};
