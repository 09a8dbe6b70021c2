#pragma once

#include "engine/scene/SceneObject.h"
#include "sdk_bridge/records/SignTaskData.h"

namespace engine {
class Text;
}

class UISwitchChild;

/// The looks of a milestone: its reward can be claimed, or days are still missing.
enum class E_SignFRBServerState { Gain, Progress };

/// One milestone in the sign-in window's list.
class UISignItemFRBServer final : public engine::Component {
 public:
  static void Describe(engine::Fields<UISignItemFRBServer>& fields);

  /// Once for each row object.
  void Init();
  void SetData(const DaxNative::Ads::SignTaskItemData& data, int listIndex);
  void OnBtnClick(engine::SceneObject& trsTarget);

 private:
  engine::Ref<engine::Text> reward;
  engine::Ref<engine::Text> desc;
  engine::Ref<engine::Text> pg;
  engine::Ref<UISwitchChild> btnSwitch;
  int index = 0;
  DaxNative::Ads::SignTaskItemData _data;
};
