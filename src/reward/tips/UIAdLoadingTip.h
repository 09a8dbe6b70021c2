#pragma once

#include "engine/scene/Behaviour.h"

/// Covers the screen while a video is being fetched, and gives up when none comes.
class UIAdLoadingTip final : public engine::Behaviour {
 public:
  /// Opening it again starts the wait afresh.
  void Open();
  void Close() { object().SetActive(false); }

 private:
  void OnUpdate() override;

  float time = 0;
};
