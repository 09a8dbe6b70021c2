#pragma once

#include <string_view>

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Image;
}

/// The game's QR picture, and buttons that share its link with WeChat friends or moments.
class UIRBShare final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIRBShare>& fields);

  void Open() { OpenDialog(); }
  void Close() { CloseDialog(); }
  void OnBtnClick(engine::SceneObject& trsTarget) override;
  /// Shows the PNG in this base64 text. Anything else leaves the picture as it is.
  void BaseToTexture(std::string_view str);

 private:
  void OnCreate() override;

  engine::Ref<engine::Image> ShareIma;
};
