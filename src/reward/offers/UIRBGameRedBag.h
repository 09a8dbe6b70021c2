#pragma once

#include "reward/offers/RedBagOffer.h"

/// The red bag of a broken red-bag barrier.
class UIRBGameRedBag final : public RedBagOffer {
 public:
  static void Describe(engine::Fields<UIRBGameRedBag>& fields);

  void Open();
  void Close(bool isAd) override;

 private:
  void AskForVideo() override;
};
