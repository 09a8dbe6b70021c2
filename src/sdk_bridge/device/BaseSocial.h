#pragma once

#include "foundation/singletons/SingletonBehaviour.h"

namespace DaxNative::Social {

/// What the game may ask of the app store.
class ISocial {
 public:
  virtual ~ISocial() = default;

  virtual void ShowRatingDialog() = 0;
};

/// Has no store behind it, and only logs what it was asked.
class BaseSocial final : public DaxUtils::SingletonBehaviour<BaseSocial>, public ISocial {
 public:
  void ShowRatingDialog() override { engine::Log("打开评星界面"); }
};

/// Where to get the store's services.
struct SocialWrapper {
  static ISocial& Instance() { return BaseSocial::Instance(); }
};

}  // namespace DaxNative::Social
