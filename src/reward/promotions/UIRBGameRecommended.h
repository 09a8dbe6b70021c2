#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "sdk_bridge/records/ApkInfoData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The list of promoted apps that follows a player's first payout. It is no counted dialog.
class UIRBGameRecommended final : public engine::Behaviour {
 public:
  /// The preference that is set from its first opening on.
  static constexpr std::string_view kShownKey = "first_recommended";

  static void Describe(engine::Fields<UIRBGameRecommended>& fields);

  void Open(engine::Callback<> inCallback);
  /// Calls back as the pop-out begins.
  void Close();
  void OnBtnClick(engine::SceneObject& trsTarget);

 private:
  void OnCreate() override;

  engine::Ref<engine::SceneObject> scParent;
  engine::Ref<engine::SceneObject> goApkInfoItem;  // its first child carries the UIRBRecommendItem
  engine::Callback<> callback;
};

/// One app of that list.
class UIRBRecommendItem final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIRBRecommendItem>& fields);

  /// Shows the app and slides into its row. Null changes nothing.
  void Init(const DaxNative::Ads::ApkInfoData* inData);
  void OnLoadClick();

 private:
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtState;
  std::optional<DaxNative::Ads::ApkInfoData> data;
};
