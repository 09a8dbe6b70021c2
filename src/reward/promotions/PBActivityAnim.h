#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

/// Presents the 1000-yuan promotion in four stages: a red packet of 100, a counter that runs up, 999, and 1000.
/// The notices that fly across it are made up: none comes from a record.
class PBActivityAnim final : public engine::Behaviour {
 public:
  /// The preference that is set from its first opening on.
  static constexpr std::string_view kShownKey = "first_1000anim";

  static void Describe(engine::Fields<PBActivityAnim>& fields);

  /// Calls back when the last stage's button is pressed.
  void Open(engine::Callback<> inCallback);

  /// The counter's three digits and two decimals. Random decimals keep it flickering while it runs.
  static std::array<char, 5> GetStrArray(double num, bool isRandom);
  /// The canvas knows its own camera.
  static engine::Rect RectTransToScreenPos(const engine::SceneObject& rect);

 private:
  void OnStart() override;

  void StartPlayAnim();
  void InitUiDefault();
  void PlayAnim1();
  void PlayAnim2();
  engine::Routine CountUp();
  void ShowNumber(double num, bool isRandom);
  void PlayAnim3();
  void PlayFireworks();
  void PlayAnim4();
  void Finish();

  // The notices (PBActivityAnimNotices.cpp)
  void InitNoticePool();
  void PlayWithdrawTips();
  void RecycleNotice(engine::SceneObject& notice);
  void RecycleAllNotices();

  engine::Ref<engine::SceneObject> anim1, anim2, anim3, anim4;

  engine::Ref<engine::SceneObject> anim1_Tran_PBIcon, anim1_Tran_title1, anim1_Tran_title2;
  engine::Ref<engine::CanvasGroup> anim1_Tran_100Icon;
  engine::Ref<engine::Button> anim1_Btn;
  engine::Ref<engine::SceneObject> anim1_Effect1, anim1_Effect2;
  engine::Ref<engine::Text> anim1_tex100;

  engine::Ref<engine::SceneObject> anim2_BG, anim2_title1, anim2_title2, anim2_title3;
  std::vector<engine::Ref<engine::Text>> numTex;

  engine::Ref<engine::CanvasGroup> anim3_Tran_Money;
  engine::Ref<engine::Button> anim3_Btn;
  engine::Ref<engine::SceneObject> anim3_Effect1;
  engine::Ref<engine::Text> anim3_Numtex;

  engine::Ref<engine::SceneObject> anim4_BG, anim4_LeftBG, anim4_RightBG, anim4_Title1, anim4_Title2;
  engine::Ref<engine::Button> anim4_Btn;
  engine::Ref<engine::SceneObject> anim4_Effect1, anim4_Effect2;
  engine::Ref<engine::Text> anim4_moneyTxt;

  engine::Vec3 start100IconPos{4.9f, 18, 0};
  engine::Vec3 end100IconPos{4.9f, 297, 0};

  engine::Ref<engine::SceneObject> withdrawItem;        // has a child "Text"
  engine::Ref<engine::SceneObject> withdrawItemParent;  // as wide as the screen
  std::vector<engine::Ref<engine::SceneObject>> ListItem;
  engine::Callback<> callback;
};
