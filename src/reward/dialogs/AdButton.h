#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace engine {
struct PointerEvent;
}

/// A button for a video or a withdrawal. Its press clicks and records where the finger went down; its release makes the
/// request and then sends the SDK the click report.
class AdButton final : public engine::Component {
 public:
  /// Makes the object such a button. `caseType` is its key in TargetClickedType.
  static AdButton& Wire(engine::SceneObject& button, std::string_view caseType, engine::Callback<> request);
  /// For a request that decides by itself whether and when the report is sent.
  static AdButton& Wire(engine::SceneObject& button, engine::Callback<> request) {
    return Wire(button, {}, std::move(request));
  }

  std::string caseType;

 private:
  void OnTargetClickedDown(const engine::PointerEvent& event);
  void OnTargetClickedUp(const engine::PointerEvent& event);

  engine::Callback<> request;
};
