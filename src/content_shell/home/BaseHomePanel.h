#pragma once

#include "engine/scene/Behaviour.h"

namespace Empty {

class UIHome;

/// What a page of the home screen offers when it needs no tab position.
class IPanel {
 public:
  virtual ~IPanel() = default;

  virtual void Bind(UIHome& home) = 0;
  virtual void Init() = 0;
};

/// The page that one tab of the home screen shows.
class BaseHomePanel : public engine::Behaviour {
 public:
  void Bind(UIHome& owner);

  /// Each time its tab is chosen, with that tab's position.
  virtual void Init(int index) = 0;
  virtual void SetupData() = 0;

 protected:
  engine::Ref<UIHome> home;
};

}  // namespace Empty
