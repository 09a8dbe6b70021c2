#pragma once

#include "reward/offers/RedBagOffer.h"

/// A pass-level offer of the local economy. It closes as soon as its video is asked for.
class UIFRBPassLvAd final : public RedBagOffer {
 public:
  static void Describe(engine::Fields<UIFRBPassLvAd>& fields);

  void Open();
  /// The plain pass-level window follows, watched or not.
  void Close(bool isAd) override;

 private:
  void AskForVideo() override;
  bool ClosesAsWatched() const override { return false; }
};
