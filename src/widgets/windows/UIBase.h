#pragma once

#include "engine/scene/Behaviour.h"

/// A base for windows that open and close with the UIPopAnimate on their object, if there is one.
class UIBase : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIBase>& fields);

  virtual void AnimateEnter();
  virtual void AnimateExit();
  /// Refreshes, then enters.
  virtual void Init();
  virtual void Close() { AnimateExit(); }
  /// Where a window fills its content.
  virtual void Refresh() {}
};
