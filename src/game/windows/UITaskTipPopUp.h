#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}
class UIAtlasFrame;
class UICupItem;
struct S_TaskInfo;

/// One order in the order tip.
class UITaskItem final : public engine::Component {
 public:
  static void Describe(engine::Fields<UITaskItem>& fields);

  void Init(const S_TaskInfo& taskInfo);
  engine::SceneObject& icon() const;

 private:
  engine::Ref<UIAtlasFrame> uIAtlasFrame;
  engine::Ref<engine::Text> txtFruitNum;
};

/// Opens each level: lists its orders, flies their fruits to the cups, and closes by itself.
class UITaskTipPopUp final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UITaskTipPopUp>& fields);

  /// `onClosed` runs when the tip closes, or when another level's tip takes its place.
  void Open(engine::Callback<> onClosed);
  void Close();

 private:
  void Init();
  void DropEarlierShow();
  engine::Routine FlyIcons();
  void FlyIcon(engine::SceneObject& icon, UICupItem& cup);

  engine::Ref<engine::SceneObject> trsTaskRoot;
  engine::Callback<> callback;
  std::vector<engine::Ref<engine::SceneObject>> flyingIcons;
};
