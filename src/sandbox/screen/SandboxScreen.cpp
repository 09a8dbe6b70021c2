#include "sandbox/screen/SandboxScreen.h"

#include <cmath>
#include <utility>

#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sandbox {

using namespace engine;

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
      .Add("saveTrouble", &SandboxScreen::saveTrouble)
      .Method("LeaveVideo", &SandboxScreen::LeaveVideo);
}

void SandboxScreen::PlayVideo(float seconds, Callback<bool> ended) {
  videoLength = seconds;
  videoPlayed = 0;
  videoEnded = std::move(ended);
  video->SetActive(true);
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
  if (isPlayingVideo()) {
    videoPlayed += passed;
    ShowVideoProgress();
    if (videoPlayed >= videoLength) EndVideo(true);
  }
  if (noteTimeLeft > 0) {
    noteTimeLeft -= passed;
    note->setAlpha(Clamp01(noteTimeLeft / noteFadeSeconds));
    note->object().SetActive(noteTimeLeft > 0);
  }
  const bool isFailing = Prefs().isSaveFailing() || (isAccountSaveFailing && isAccountSaveFailing());
  if (saveTrouble->activeSelf() != isFailing) {
    saveTrouble->SetActive(isFailing);
  }
}

void SandboxScreen::ShowVideoProgress() {
  countDown->setText(std::to_string(std::lround(std::ceil(videoLength - videoPlayed))));
  progress->setFillAmount(videoLength > 0 ? videoPlayed / videoLength : 1);
  rays->transform().setLocalEulerAngles({0, 0, raysSpeed * videoPlayed});
}

void SandboxScreen::EndVideo(bool isWatched) {
  video->SetActive(false);
  std::exchange(videoEnded, {})(isWatched);
}

}  // namespace sandbox
