/*
 * Runs rows that count down to a stored end time, and the list that owns them. A row only marks
 * itself as over; the list finds the mark in its own update, has the derived class forget the
 * extra, destroys the row and announces the change. Derived lists call Resize first and then Init
 * on each row.
 */
#include "reward/extras/CountdownList.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/windows/UIManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"

using namespace engine;
using namespace RBSDKWrapper;

void CountdownRow::Describe(Fields<CountdownRow>& fields) {
  fields.Add("txtLetTime", &CountdownRow::txtLetTime)
      .Add("imgBar", &CountdownRow::imgBar)
      .Method("OnBtnClick", &CountdownRow::OnBtnClick);
}

void CountdownRow::OnCreate() { UIManager::AddBtnListener(object()); }

void CountdownRow::Init(std::int64_t inTimeEnd) {
  timeEnd = inTimeEnd;
  // The difference is 64-bit, while an int of milliseconds spans only about 24.8 days.
  Refresh(Saturate(timeEnd - Time().utcMillis()));
}

// Part seconds are dropped: 2500 ms counts from 2, and 999 ms is over at once.
void CountdownRow::Refresh(int timeMillisecondsSpan) {
  const int seconds = timeMillisecondsSpan / 1000;
  mTimeSpan = static_cast<float>(seconds);
  isOverTime = seconds <= 0;
  RefreshTime(seconds);
}

void CountdownRow::OnUpdate() {
  if (isOverTime) return;
  mTimeSpan -= Time().delta();
  isOverTime = mTimeSpan <= 0;
  RefreshTime(static_cast<int>(mTimeSpan));
}

void CountdownRow::OnPause(bool paused) {
  // No frames have passed in the background, but the time has.
  if (!paused && !isOverTime) Init(timeEnd);
}

void CountdownRow::RefreshTime(int timeCur) {
  // Runs every frame but redraws once a second. preTime starts at -1 so that a first value of 0 is
  // drawn too.
  if (timeCur < 0 || timeCur == preTime) return;
  preTime = timeCur;
  txtLetTime->setText(fmt::format("{:02}:{:02}", timeCur / 60, timeCur % 60));
  // The share of the full interval, which is in seconds like timeCur.
  imgBar->setFillAmount(static_cast<float>(timeCur) / static_cast<float>(FRBManager::I().extraInterval()));
}

void CountdownList::Describe(Fields<CountdownList>& fields) { fields.Add("cloneItem", &CountdownList::cloneItem); }

void CountdownList::Resize(int count) {
  for (; std::ssize(itemList) > count; itemList.pop_back()) itemList.back()->object().DestroyNow();
  while (std::ssize(itemList) < count) itemList.emplace_back(cloneItem->Clone(&object()).Get<CountdownRow>());
  CheckActive();
}

void CountdownList::OnUpdate() {
  for (CountdownRow* row : itemList) {
    if (!row->isOverTime) continue;
    // Has to come before the row is destroyed, as the end time is read from it.
    Forget(row->timeEnd);
    row->object().DestroyNow();
  }
  // A Ref to a destroyed row tests as null. Erasing after the loop keeps its iterators valid.
  if (std::erase_if(itemList, [](const CountdownRow* row) { return !row; }) == 0) return;
  CheckActive();
  OnRowsGone();
  RBEventManager::Dispatcher(RBEvents::RBWithdrawContent_Dirty);
}
