#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "sdk_bridge/records/WithDrawMissionData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// A strip that scrolls congratulations on withdrawals from right to left. They are made up: no user, picture or
/// amount comes from a record.
class UIMarquee final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIMarquee>& fields);

  /// A spare line, or a new one.
  engine::SceneObject& Get();
  void Put(engine::SceneObject* line);
  /// Starts a line at the right edge, unless no withdraw list has been seen.
  void ShowItem();

 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::Routine WaitToRun();
  void MoveLines();
  /// Any line of the strip but the present one.
  int DrawOtherLine() const;
  std::string DrawAvatar();
  int DrawCents() const;

  engine::Ref<engine::SceneObject> goItem;  // its first child spans a line's width
  int lineNum = 3;
  float runSpeed = 1;  // pixels in a sixtieth of a second
  float intervalCfg = 5;
  float intervalRangeCfg = 1.5f;
  float intervalCur = 3;

  float itemH = 0;
  float scaleRate = 1;
  bool isRun = false;
  int nextLineIndex = 0;
  int lastHeaderIndex = 1;  // the first of the avatars that the next line draws from
  std::vector<DaxNative::Ads::WithDrawJsonMissionFalseData> withdrawInfo;
  std::vector<engine::Ref<engine::SceneObject>> runItemList;
  std::vector<engine::Ref<engine::SceneObject>> stack;
};

/// One line of that strip.
class UIMarqueeItem final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIMarqueeItem>& fields);

  /// Shows that avatar and amount, with an id drawn by chance.
  void Refresh(std::string_view spName, int cents);

 private:
  engine::Ref<engine::Text> txtMsg;
  engine::Ref<engine::Image> imgHeader;
};
