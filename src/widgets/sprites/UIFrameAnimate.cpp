/*
 * Steps through the sprites of one clip on the object's Image. SetAnimation(int) copies the clip
 * into curAniData and redraws, and OnUpdate then gathers frame time and moves curFrameIndex on.
 * That count is not reset by a change of clip, so it is reduced modulo the clip's length wherever
 * it picks a sprite.
 */
#include "widgets/sprites/UIFrameAnimate.h"

#include "engine/ui/Image.h"
#include "widgets/index/IUIIndex.h"

using namespace engine;

void UIFrameAnimate::AniData::Describe(Fields<AniData>& fields) {
  fields.Add("name", &AniData::name)
      .Add("sprites", &AniData::sprites)
      .Add("speed", &AniData::speed)
      .Add("loop", &AniData::loop);
}

void UIFrameAnimate::Describe(Fields<UIFrameAnimate>& fields) {
  fields.Add("aniDataList", &UIFrameAnimate::aniDataList)
      .Add("aniIndex", &UIFrameAnimate::_aniIndex, "the clip that plays first")
      .Method("setAniIndex", &UIFrameAnimate::setAniIndex)
      .Method("setAniName", &UIFrameAnimate::setAniName);
}

void UIFrameAnimate::OnCreate() { SetAnimation(_aniIndex); }

void UIFrameAnimate::setAniIndex(int index) {
  // Stores the index as asked for and compares it with the former request, so repeating a request
  // does not load the clip again.
  if (std::exchange(_aniIndex, index) != index) SetAnimation(index);
}

void UIFrameAnimate::SetAnimation(int index) {
  if (aniDataList.empty()) return;
  // This is a copy: later edits of aniDataList show only once a clip is set again. With 3 clips,
  // index 7 gives clip 2.
  curAniData = aniDataList[ClampIndex(index, aniDataList.size())];
  _aniName = curAniData.name;
  UpdateFrame();
}

void UIFrameAnimate::SetAnimation(const std::string& name) {
  if (name == _aniName) return;
  _aniName = name;
  const auto clip = std::ranges::find(aniDataList, name, &AniData::name);
  if (clip != aniDataList.end()) setAniIndex(static_cast<int>(clip - aniDataList.begin()));
}

void UIFrameAnimate::UpdateFrame() {
  auto* image = object().Get<Image>();
  const auto& sprites = curAniData.sprites;
  if (image && !sprites.empty()) image->setSprite(sprites[curFrameIndex % sprites.size()]);
}

void UIFrameAnimate::OnUpdate() {
  const std::size_t length = curAniData.sprites.size();
  // A clip without loop rests on its last sprite: with 4 sprites, at counts 3, 7 or 11. As the
  // count carries over, such a clip entered at count 6 begins at sprite 2.
  if (!curAniData.loop && length > 0 && curFrameIndex % length == length - 1) return;
  timer += Time().delta();
  if (timer < curAniData.speed - Clock::kTolerance) return;
  // Time beyond the interval is dropped, so one update moves on by one sprite at most.
  timer = 0;
  ++curFrameIndex;
  UpdateFrame();
}
