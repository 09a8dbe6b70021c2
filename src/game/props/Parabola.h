#pragma once

#include "engine/scene/Behaviour.h"

/// The arc of something thrown. A subclass moves its object along it.
class Parabola : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<Parabola>& fields);

  /// Starts a throw that ends `h_offset` below where it began, with `call`. `g` pulls downwards, and is above 0.
  void init(engine::Vec3 pos_begin, float v_x, float v_y, float g, float h_offset, engine::Callback<> call = {});

 protected:
  virtual void InitSelf() {}
  engine::Vec3 PointAt(float time) const;

  bool mIsParabola = false;  ///< in flight
  float mT_cur = 0;
  float mT_total = 0;
  engine::Callback<> mCall;

 private:
  engine::Vec3 dir_begin{0};
  engine::Vec3 mPosBegin{0};
  float mV_x = 0;
  float mV_y = 0;
  float mG = 0;
};

/// A pooled circle bomb that flies its arc, and goes back to its pool at the end.
class ParabolaBomb final : public Parabola {
 private:
  void OnUpdate() override;
};
