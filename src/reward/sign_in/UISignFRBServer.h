#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "reward/sign_in/UISignItemFRBServer.h"

namespace engine {
class RecycledItem;
class RecyclingList;
}  // namespace engine

/// The daily sign-in. It keeps no state of its own: it shows the server's, and asks the server for every change.
class UISignFRBServer final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UISignFRBServer>& fields);

  /// `callback` runs when it is closed.
  void Open(engine::Callback<> callback = {});
  void Close();
  void OnSignDataDirty();
  void OnBtnClick(engine::SceneObject& trsTarget);

 private:
  /// The children of `btnSwitch`.
  enum class Look { NeedsVideos, Signed, Ready, NeedsVideosElsewhere };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Look CurrentLook() const;
  void SignIn() const;
  void AskForVideo();
  engine::RecycledItem* RefreshItem(engine::RecyclingList& list, int index);

  engine::Ref<engine::Text> txtSign;
  engine::Ref<engine::Text> txtSignToday;
  engine::Ref<UISwitchChild> btnSwitch;
  engine::Ref<engine::RecyclingList> listView;
  engine::Ref<engine::SceneObject> btnAd;

  bool isSignToday = false;
  int videosMissing = 0;
  std::vector<DaxNative::Ads::SignTaskItemData> mSignItemList;
  bool isFirst = true;
  engine::Callback<> onClosed;
};
