/*
 * Compares local calendar dates to tell whether a start opens a new day, and stamps to tell
 * whether today's sign-in is done. Init loads the record and sets both flags, so it has to run
 * before they are read; SignDirty updates the second. Changes wait for CheckSave.
 */
#include "game/save/TimeRecord.h"

#include <algorithm>

#include "engine/storage/Preferences.h"
#include "foundation/save/SaveManager.h"

using namespace engine;
using std::chrono::days;
using std::chrono::milliseconds;

namespace {

constexpr std::int64_t kNever = -1;
constexpr std::int64_t kLatestStamp = 9'999'999'999'999;
constexpr int kMostDays = 1'000'000;

std::chrono::local_days LocalDateOf(std::int64_t stamp) {
  return std::chrono::floor<days>(TimeRecord::LocalTime(milliseconds(Clock::ToLocal(stamp))));
}

}  // namespace

void TimeData::Describe(Fields<TimeData>& fields) {
  fields.Add("lastGameTime", &TimeData::lastGameTime)
      .Add("gameDays", &TimeData::gameDays)
      .Add("nextSignTime", &TimeData::nextSignTime)
      .Add("signDays", &TimeData::signDays);
}

TimeRecord::LocalTime TimeRecord::Now() { return LocalTime(milliseconds(Time().localMillis())); }

// Say the clock goes from UTC+2 back to UTC+1 at 01:00 UTC, and local 01:30 of that night is
// sought. The first lookup gives one hour and so the guess 00:30 UTC; the offset there is two
// hours, which gives the right 23:30 UTC.
std::int64_t TimeRecord::ConvertDateTimeToUtc_13(LocalTime time) {
  const std::int64_t local = time.time_since_epoch().count();
  const auto offsetAt = [](std::int64_t stamp) { return Clock::ToLocal(stamp) - stamp; };
  // The offset is that of the moment sought, which a first guess comes close enough to.
  return local - offsetAt(local - offsetAt(local));
}

void TimeRecord::Init() {
  Load();
  const std::int64_t now = Time().utcMillis();
  // Needs the stamp of the start before, which is overwritten only below. In a new record gameDays
  // goes from -1 to 0.
  mIsFirstLoginToday = mData.lastGameTime == kNever || LocalDateOf(now) > LocalDateOf(mData.lastGameTime);
  if (mIsFirstLoginToday) ++mData.gameDays;
  mData.lastGameTime = now;
  mIsDirty = true;
  mIsSignedToday = now < mData.nextSignTime;
}

void TimeRecord::CheckSave() {
  if (std::exchange(mIsDirty, false)) Save();
}

E_SignState TimeRecord::GetSignState(int day) const {
  // With signDays at 2 and today's sign-in still open, days up to 2 are Signed, 3 is Signing, 4 to
  // 6 are NoSign and 7 is SignOver. Once today is signed, the next day is no longer Signing.
  if (mData.signDays >= day) return E_SignState::Signed;
  if (day == mData.signDays + 1 && !mIsSignedToday) return E_SignState::Signing;
  return day >= signMaxDay ? E_SignState::SignOver : E_SignState::NoSign;
}

void TimeRecord::SignDirty() {
  ++mData.signDays;
  mData.nextSignTime = ConvertDateTimeToUtc_13(std::chrono::floor<days>(Now()) + days(1));
  mIsSignedToday = true;
  mIsDirty = true;
}

void TimeRecord::Load() {
  SaveManager::Instance().Load(SAVE_KEY, mData);
  // The local time of a stamp near either end of int64 overflows, and the day counts are added to.
  mData.lastGameTime = std::clamp(mData.lastGameTime, kNever, kLatestStamp);
  mData.gameDays = std::min(mData.gameDays, kMostDays);
  mData.signDays = std::min(mData.signDays, kMostDays);
}

void TimeRecord::Save() const { Prefs().SetString(std::string(SAVE_KEY) + TypeOf<TimeData>().fullName, ToJson(mData)); }
