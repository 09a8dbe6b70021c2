#pragma once

#include "engine/scene/Behaviour.h"
#include "sdk_bridge/records/ApkInfoData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// The strip of promoted apps in the gain window. The more apps there are, the less it says of each.
class UIApkLoad final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIApkLoad>& fields);

  /// Shows the layout that fits the number of apps; none for no apps.
  void Open(DaxNative::Ads::ApkInfoListData data);
  /// Any of the three targets may be null.
  static void InitApkInfo(const DaxNative::Ads::ApkInfoData& data, engine::Image* imgIcon, engine::Text* apkNameTxt,
                          engine::Text* stateTxt);
  /// Starts or downloads that app of the list shown.
  void OnClickIndex(int index);

 private:
  void ShowApp(int index, engine::Button& button, engine::Image& icon, engine::Text* name, engine::Text* state);
  /// The icon carries its own button.
  void ShowIcon(int index, engine::Image& icon);

  engine::Ref<engine::SceneObject> goOneItem, goTwoItem, goThreeItem, goMultiItem;

  engine::Ref<engine::Button> oneItemBtn;
  engine::Ref<engine::Image> oneApkIcon;
  engine::Ref<engine::Text> oneApkNameTxt, oneApkStateTxt;

  engine::Ref<engine::Button> twoItemBtn1, twoItemBtn2;
  engine::Ref<engine::Image> twoItemApkIcon1, twoItemApkIcon2;
  engine::Ref<engine::Text> twoApkName1Txt, twoApkName2Txt, twoApkState1Txt, twoApkState2Txt;

  engine::Ref<engine::Image> threeItemApkIcon1, threeItemApkIcon2, threeItemApkIcon3;

  engine::Ref<engine::SceneObject> scParent, goMultiIconItem;

  DaxNative::Ads::ApkInfoListData m_ApkData;
};
