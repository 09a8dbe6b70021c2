#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class SceneObject;

/// Changes the running scene. A scene is the file data/scenes/NAME.xml.
class Scenes final : public Object {
 public:
  /// Where a load stops while its activation is held.
  static constexpr float kHeldProgress = 0.9f;

  Scenes();

  /// Runs the launch hooks around the first scene, which comes up at once. Throws Error for a broken scene.
  void Launch(std::string_view name);
  /// Replaces the running scene at the end of the frame.
  void Load(std::string_view name);
  /// Builds the scene during the next frames, and keeps it back until AllowActivation.
  void LoadHeld(std::string_view name);
  void AllowActivation();

  bool isLoading() const { return !pendingName.empty(); }
  /// Of the load under way, 0 to kHeldProgress; 1 when there is none.
  float progress() const;
  const std::string& currentName() const { return mCurrentName; }

  Event<> beforeFirstScene;
  Event<> afterFirstScene;

 private:
  void Advance();
  void Build();
  void Activate();
  void DropPending();

  std::string mCurrentName;
  std::string pendingName;
  std::vector<Ref<SceneObject>> pendingRoots;
  bool isBuilt = false;
  bool isHeld = false;
};

}  // namespace engine
