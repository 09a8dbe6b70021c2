/*
 * Works out an arc and its duration when a throw starts, then moves a pooled bomb along it frame
 * by frame.
 */
#include "game/props/Parabola.h"

#include <cmath>

#include "game/pools/EasyPoolMgr.h"

using namespace engine;

void Parabola::Describe(Fields<Parabola>& fields) { fields.Add("dir_begin", &Parabola::dir_begin); }

void Parabola::init(Vec3 pos_begin, float v_x, float v_y, float g, float h_offset, Callback<> call) {
  mPosBegin = pos_begin;
  mV_x = v_x;
  mV_y = v_y;
  mG = g;
  mCall = std::move(call);
  // PointAt reads the fields set above. With v_y 10, g 10 and h_offset 15 the rise takes 1 second
  // to a height of 5, the fall of 20 takes 2, and the total is 3.
  const float timeUp = v_y / g;
  const float fall = std::max(PointAt(timeUp).y - pos_begin.y + h_offset, 0.0f);
  mT_total = timeUp + std::sqrt(2 * fall / g);
  mT_cur = 0;
  mIsParabola = true;
  InitSelf();
}

Vec3 Parabola::PointAt(float time) const {
  return {mPosBegin.x + mV_x * time, mPosBegin.y + (mV_y - mG * time / 2) * time, 0};
}

void ParabolaBomb::OnUpdate() {
  if (!mIsParabola) return;
  mT_cur += Time().delta();
  transform().setPosition(PointAt(mT_cur));
  if (mT_cur < mT_total) return;
  EasyPoolMgr::I()->PutTarget(E_EasyPollType::PropItemBombCircle, &object());
  // Cleared before the call, so that a callback may start a new throw with init.
  mIsParabola = false;
  mCall();
}
