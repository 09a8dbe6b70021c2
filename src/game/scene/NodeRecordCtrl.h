#pragma once

#include "engine/core/Runtime.h"

namespace engine {
class Camera;
class Canvas;
class SceneObject;
}  // namespace engine

class Theme;

/// Where the parts of the game scene find each other. Each owner enters its objects when it comes up, and an entry
/// reads as null once its object is gone.
struct NodeRecordCtrl {
  static NodeRecordCtrl& I() { return engine::Single<NodeRecordCtrl>(); }

  // From the theme, anew at every level.
  engine::Ref<engine::SceneObject> fruitContainer;  ///< Also holds the juice drops.
  engine::Ref<engine::SceneObject> barrierContainer;
  engine::Ref<engine::SceneObject> curPointRoot;  ///< Holds the level's cup layout.
  engine::Ref<Theme> theme;

  // From the game scene's root.
  engine::Ref<engine::SceneObject> cupRoot;
  engine::Ref<engine::SceneObject> themeBgRoot;
  engine::Ref<engine::SceneObject> themeRoot;  ///< Holds the theme, the trails and the bursts.
  engine::Ref<engine::SceneObject> fruitMask;  ///< Where fruits are born.
  engine::Ref<engine::SceneObject> trsTable;

  // From the HUD.
  engine::Ref<engine::SceneObject> trsUIGame;
  engine::Ref<engine::Canvas> canvasGame;
  engine::Ref<engine::SceneObject> uiCupRoot;
  engine::Ref<engine::Camera> mainCam;
  engine::Ref<engine::SceneObject> effectTopRoot;  ///< The top layer, for effects and toasts.
  engine::Ref<engine::SceneObject> fruitFlyRoot;
  engine::Ref<engine::SceneObject> trsUserLvUp;
  engine::Ref<engine::SceneObject> goPropRainbow;
  engine::Ref<engine::SceneObject> goPropBomb;
  engine::Ref<engine::SceneObject> goPropKnife;
  engine::Ref<engine::SceneObject> goPropPosition;
};
