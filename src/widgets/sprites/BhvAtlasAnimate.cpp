/*
 * Plays clips by passing their frame names to setFrameName one after another. AddAnimation stores
 * a clip, Play copies it into `currentClip` and shows its first frame, and OnUpdate gathers time
 * until MoveNextFrame is due.
 */
#include "widgets/sprites/BhvAtlasAnimate.h"

#include "engine/core/Strings.h"

using namespace engine;

void BhvAtlasAnimate::Describe(Fields<BhvAtlasAnimate>& fields) {
  fields.Inherit<BhvAtlasFrame>()
      .Add("speed", &BhvAtlasAnimate::speed)
      .Add("isPlaying", &BhvAtlasAnimate::isPlaying)
      .Method("Stop", &BhvAtlasAnimate::Stop)
      .Method("MoveNextFrame", &BhvAtlasAnimate::MoveNextFrame);
}

void BhvAtlasAnimate::AddAnimation(const std::string& key, std::vector<std::string> frames, float duration,
                                   bool isLoop) {
  // Refusing empty clips here is what lets Play take the first frame, and MoveNextFrame divide by
  // the number of frames, without a check.
  if (frames.empty() || animateDic.contains(key)) {
    return LogError(Label() + ": the clip " + Quoted(key) + " has no frames or was added before");
  }
  // `duration` is for the whole clip: 0.5 seconds over 5 frames is 0.1 for each.
  const float frameTime = duration / static_cast<float>(frames.size());
  animateDic[key] = {.frames = std::move(frames), .frameTime = frameTime, .isLoop = isLoop};
}

void BhvAtlasAnimate::Play(const std::string& clipName, float rate) {
  const auto clip = animateDic.find(clipName);
  if (clip == animateDic.end()) return;
  currentClip = clip->second;
  animateIndex = 0;
  setFrameName(currentClip->frames.front());
  speed = rate;
  isPlaying = true;
}

void BhvAtlasAnimate::MoveNextFrame() {
  if (!currentClip) return;
  const auto& frames = currentClip->frames;
  ++animateIndex;
  // In a loop of 3 frames, index 3 becomes 0 again.
  if (currentClip->isLoop) animateIndex %= frames.size();
  if (animateIndex < frames.size()) {
    setFrameName(frames[animateIndex]);
  } else {
    // No new name is set here, so a clip that doesn't loop rests on its last frame.
    isPlaying = false;
  }
}

void BhvAtlasAnimate::OnUpdate() {
  // `isPlaying` can be set from outside before Play has chosen a clip.
  if (!isPlaying || !currentClip) return;
  timer += Time().delta() * speed;
  if (timer < currentClip->frameTime) return;
  // Subtracting keeps the excess: at 0.1 a frame, a timer of 0.13 leaves 0.03 for the next, so the
  // clip doesn't fall behind through rounding up to whole game frames.
  timer -= currentClip->frameTime;
  MoveNextFrame();
}
