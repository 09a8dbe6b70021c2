/*
 * Runs the sandbox's own layer on the screen: a pretend video with its countdown, a note that
 * fades, a footer and two warnings about saving. PlayVideo and ShowNote only set things going, and
 * OnUpdate moves them on in each update. A video reports its end once, through the callback given
 * to PlayVideo. The footer switches between the places it is given, to keep its lines off controls
 * that can be pressed.
 */
#include "sandbox/screen/SandboxScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/PointerRouter.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"

namespace sandbox {

using namespace engine;

namespace {

/// Whether a control on or below the object lies in `area` where a tap would press it, and not what covers it.
bool HasControlIn(const SceneObject& object, const Rect& area) {
  if (const auto* control = object.Get<Selectable>(); control && control->isActiveAndEnabled()) {
    if (const Rect bounds = ScreenRectOf(object); bounds.Overlaps(area)) {
      // Only the middle of the shared part is tried. For a control from 0 to 100 and an area from
      // 80 to 200, that is 90; if something else would take the press there, the control does not
      // count.
      const Rect shared{glm::max(bounds.min, area.min), glm::min(bounds.max, area.max)};
      if (PointerRouter::PressTargetAt(shared.center()) == &object) return true;
    }
  }
  for (const SceneObject* child : object.children()) {
    if (child->activeSelf() && HasControlIn(*child, area)) return true;
  }
  return false;
}

}  // namespace

void SandboxScreen::Describe(Fields<SandboxScreen>& fields) {
  fields.Add("video", &SandboxScreen::video)
      .Add("countDown", &SandboxScreen::countDown)
      .Add("progress", &SandboxScreen::progress)
      .Add("rays", &SandboxScreen::rays)
      .Add("raysSpeed", &SandboxScreen::raysSpeed)
      .Add("note", &SandboxScreen::note)
      .Add("noteText", &SandboxScreen::noteText)
      .Add("notePrefix", &SandboxScreen::notePrefix)
      .Add("noteSeconds", &SandboxScreen::noteSeconds)
      .Add("noteFadeSeconds", &SandboxScreen::noteFadeSeconds)
      .Add("footer", &SandboxScreen::footer)
      .Add("footerPlaces", &SandboxScreen::footerPlaces)
      .Add("footerCheckSeconds", &SandboxScreen::footerCheckSeconds)
      .Add("saveTrouble", &SandboxScreen::saveTrouble)
      .Add("saveLost", &SandboxScreen::saveLost)
      .Method("LeaveVideo", &SandboxScreen::LeaveVideo);
}

void SandboxScreen::PlayVideo(float seconds, Callback<bool> ended) {
  videoLength = seconds;
  videoPlayed = 0;
  videoEnded = std::move(ended);
  video->SetActive(true);
  // Shows the full time at once, rather than the last video's figures until the next update.
  ShowVideoProgress();
}

void SandboxScreen::ShowNote(std::string_view what) {
  noteTimeLeft = noteSeconds;
  noteText->setText(notePrefix + std::string(what));
  note->setAlpha(1);
  note->object().SetActive(true);
}

void SandboxScreen::OnUpdate() {
  const float passed = Time().realDelta();
  // Each check may walk the whole scene for every place and line, so it runs only once in
  // footerCheckSeconds.
  if ((footerCheckLeft -= passed) <= 0) {
    footerCheckLeft = footerCheckSeconds;
    PlaceFooter();
  }
  if (isPlayingVideo()) {
    videoPlayed += passed;
    ShowVideoProgress();
    if (videoPlayed >= videoLength) EndVideo(true);
  }
  if (noteTimeLeft > 0) {
    noteTimeLeft -= passed;
    // The clamp holds the note at full strength until the last noteFadeSeconds. With a fade of 0.5
    // seconds, 2 seconds left give 1, and 0.25 give a half.
    note->setAlpha(Clamp01(noteTimeLeft / noteFadeSeconds));
    note->object().SetActive(noteTimeLeft > 0);
  }
  // The account's two questions are optional, so each is tested before it is called.
  const bool isFailing = Prefs().isSaveFailing() || (isAccountSaveFailing && isAccountSaveFailing());
  if (saveTrouble->activeSelf() != isFailing) saveTrouble->SetActive(isFailing);
  const bool isLost = Prefs().isSaveLost() || (isAccountSaveLost && isAccountSaveLost());
  if (saveLost->activeSelf() != isLost) saveLost->SetActive(isLost);
}

void SandboxScreen::PlaceFooter() {
  // The first free place wins, so the order of footerPlaces is the order of preference.
  auto place = std::ranges::find_if(footerPlaces, [this](const auto& each) { return !WouldCoverControl(*each); });
  // Where every place is taken, the footer stays rather than jump about; at first it takes the best.
  if (place == footerPlaces.end()) {
    if (footerPlace || footerPlaces.empty()) return;
    place = footerPlaces.begin();
  }
  if (place->get() == footerPlace) return;
  footerPlace = place->get();
  const Transform& to = footerPlace->transform();
  Transform& moved = footer->transform();
  moved.setAnchors(to.anchorMin(), to.anchorMax());
  moved.setPivot(to.pivot());
  moved.setSizeDelta(to.sizeDelta());
  moved.setAnchoredPosition(to.anchoredPosition());
}

bool SandboxScreen::WouldCoverControl(const SceneObject& place) const {
  // The lines are tested as if the footer's centre already lay on the place's centre: from (100,
  // 20) to (300, 40), each line shifts by (200, 20). Testing lines rather than the whole footer
  // leaves the gaps between them free.
  const Vec2 shift = ScreenRectOf(place).center() - ScreenRectOf(*footer).center();
  for (const SceneObject* line : footer->children()) {
    if (!line->activeSelf()) continue;
    const Rect bounds = ScreenRectOf(*line);
    const Rect area{bounds.min + shift, bounds.max + shift};
    for (const SceneObject* root : Single<World>().roots()) {
      if (root->activeSelf() && HasControlIn(*root, area)) return true;
    }
  }
  return false;
}

void SandboxScreen::ShowVideoProgress() {
  // Rounded up, so 2.1 seconds left show as 3.
  countDown->setText(std::to_string(std::lround(std::ceil(videoLength - videoPlayed))));
  // A video of 0 seconds shows a full bar instead of dividing by zero.
  progress->setFillAmount(videoLength > 0 ? videoPlayed / videoLength : 1);
  rays->transform().setLocalEulerAngles({0, 0, raysSpeed * videoPlayed});
}

void SandboxScreen::EndVideo(bool isWatched) {
  video->SetActive(false);
  // The callback is taken out before it runs, and the video is hidden already, so a callback that
  // calls PlayVideo again keeps its new video and its new callback.
  std::exchange(videoEnded, {})(isWatched);
}

}  // namespace sandbox
