#pragma once

#include "engine/scene/Behaviour.h"

/// Adapts something laid out for a 9 : 16 screen to the screen there is, once, when its object comes up.
class AutoFit : public engine::Behaviour {
 public:
  static constexpr float kReferenceAspect = 9 / 16.0f;

  static void Describe(engine::Fields<AutoFit>& fields);

  virtual void Resize() = 0;

 private:
  void OnCreate() override { Resize(); }
};

/// Widens its camera's view on a narrow screen, so that 10.8 world units stay in sight.
class CameraAutoFit final : public AutoFit {
 public:
  void Resize() override;
};

/// Has its canvas match the height of a wide screen and the width of any other. It waits for its first run.
class CanvasAutoFit final : public AutoFit {
 public:
  void Resize() override;

 private:
  void OnCreate() override {}
  void OnStart() override { Resize(); }
};

/// Scales its object evenly with the screen's height.
class FullAutoFit final : public AutoFit {
 public:
  void Resize() override;
};

/// Stretches a backdrop along the axis on which the screen is longer. It leaves the game's containers alone.
class SpriteAutoFIt final : public AutoFit {
 public:
  void Resize() override;
};

/// Stretches a thin strip beside the playfield sideways, until it covers the margin.
class SpriteLandAutoFit final : public AutoFit {
 public:
  static void Describe(engine::Fields<SpriteLandAutoFit>& fields);

  void Resize() override;

  bool isLeft = false;
};

/// Marks the game's root, which is the same on every screen.
class GameRootFit final : public AutoFit {
 public:
  void Resize() override {}
};
