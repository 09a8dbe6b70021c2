#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace sandbox {

/// What the sandbox shows over the game: a card in place of each video, a brief note in place of other ads and pages,
/// the label that says it is all a simulation, and beside it a line while the profile cannot be written, and one for
/// the rest of the run when what it held was found damaged and lost. They stand in the first of their places where they
/// lie over no control that a tap could reach. It runs on real time, whatever the game's time scale.
class SandboxScreen final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<SandboxScreen>& fields);

  /// Covers the game while it counts down. `ended` is told whether the count ran out or the player left early; a
  /// video that is replaced by another tells nobody.
  void PlayVideo(float seconds, engine::Callback<bool> ended);
  bool isPlayingVideo() const { return video->activeSelf(); }
  /// Names something that the real SDK would show now.
  void ShowNote(std::string_view what);
  /// The lines that say that the profile cannot be written, or was lost, also show while these hold of the account's
  /// file.
  void FollowAccount(std::function<bool()> isSaveFailing, std::function<bool()> isSaveLost) {
    isAccountSaveFailing = std::move(isSaveFailing);
    isAccountSaveLost = std::move(isSaveLost);
  }

 private:
  void OnUpdate() override;
  void LeaveVideo() { EndVideo(false); }
  void EndVideo(bool isWatched);
  void ShowVideoProgress();
  void PlaceFooter();
  /// Whether the footer, moved to that place, would lie over a control that a tap there would press.
  bool WouldCoverControl(const engine::SceneObject& place) const;

  engine::Ref<engine::SceneObject> video;
  engine::Ref<engine::Text> countDown;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::SceneObject> rays;
  float raysSpeed = 0;  // degrees a second
  engine::Ref<engine::CanvasGroup> note;
  engine::Ref<engine::Text> noteText;
  std::string notePrefix;
  float noteSeconds = 1.6f;
  float noteFadeSeconds = 0.3f;
  engine::Ref<engine::SceneObject> saveTrouble;
  engine::Ref<engine::SceneObject> saveLost;
  engine::Ref<engine::SceneObject> footer;
  /// Empty rectangles of the footer's size, the best first.
  std::vector<engine::Ref<engine::SceneObject>> footerPlaces;
  /// A window that comes or goes moves the footer within this time.
  float footerCheckSeconds = 0.2f;
  const engine::SceneObject* footerPlace = nullptr;

  float videoLength = 0;
  float videoPlayed = 0;
  engine::Callback<bool> videoEnded;
  float noteTimeLeft = 0;
  float footerCheckLeft = 0;
  std::function<bool()> isAccountSaveFailing;
  std::function<bool()> isAccountSaveLost;
};

}  // namespace sandbox
