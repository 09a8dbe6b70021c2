#pragma once

#include "reward/offers/RedBagOffer.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

/// The red bag for passing a level, or for filling the HUD's open-red-bag button.
class UIRBPassLvRedBag final : public RedBagOffer {
 public:
  enum class E_RBPopUpType { PassLv, OpenRB };

  static void Describe(engine::Fields<UIRBPassLvRedBag>& fields);

  /// Without `isShowCloseBtn`, the close button appears a second after the first press on the seal.
  void Open(E_RBPopUpType inType, bool isShowCloseBtn);
  void Close(bool isAd) override;

 private:
  void AskForVideo() override;
  void AfterClosing(E_RBPopUpType closed, bool isAd);

  E_RBPopUpType type = E_RBPopUpType::OpenRB;
  engine::Ref<engine::Image> imageTitle;
  const engine::Sprite* spPassLvTitle = nullptr;
  const engine::Sprite* spOpenRBTitle = nullptr;
  bool hasWayOut = false;
};
