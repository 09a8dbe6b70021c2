#include "reward/promotions/UIRBGameRecommended.h"

#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/windows/UIManager.h"
#include "reward/hub/RBManager.h"
#include "reward/promotions/PromotedApps.h"
#include "widgets/windows/UIPopAnimate.h"

using namespace engine;
using namespace DaxNative::Ads;

namespace {

constexpr Vec3 kSlideStart{0, -713, 0};
constexpr float kSlideTime = 0.6f;

}  // namespace

void UIRBGameRecommended::Describe(Fields<UIRBGameRecommended>& fields) {
  fields.Add("scParent", &UIRBGameRecommended::scParent)
      .Add("goApkInfoItem", &UIRBGameRecommended::goApkInfoItem)
      .Method("OnBtnClick", &UIRBGameRecommended::OnBtnClick);
}

void UIRBGameRecommended::OnCreate() { UIManager::AddBtnListener(object()); }

void UIRBGameRecommended::Open(Callback<> inCallback) {
  callback = std::move(inCallback);
  object().SetAsLastSibling();
  Ref(object().Get<UIPopAnimate>())->PopStart();

  if (const std::optional<ApkInfoListData> apps = RBSDKWrapper::RBManager::I().GetDLApkInfo()) {
    const ApkInfoData* app = apps->data.data();
    for (const SceneObject* row : PromotedApps::ShowCells(*scParent, *goApkInfoItem, apps->data.size())) {
      Ref(row->GetInChildren<UIRBRecommendItem>())->Init(app++);
    }
  }
  Prefs().SetBool(kShownKey, true);
}

void UIRBGameRecommended::Close() {
  Ref(object().Get<UIPopAnimate>())->PopEnd();
  std::exchange(callback, nullptr)();
}

void UIRBGameRecommended::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "BtnClose") Close();
}

void UIRBRecommendItem::Describe(Fields<UIRBRecommendItem>& fields) {
  fields.Add("imgIcon", &UIRBRecommendItem::imgIcon)
      .Add("txtName", &UIRBRecommendItem::txtName)
      .Add("txtState", &UIRBRecommendItem::txtState)
      .Method("OnLoadClick", &UIRBRecommendItem::OnLoadClick);
}

void UIRBRecommendItem::Init(const ApkInfoData* inData) {
  if (!inData) return;
  data = *inData;
  PromotedApps::Show(*data, imgIcon, txtName, txtState);

  CanvasGroup& group = object().GetOrAdd<CanvasGroup>();
  tween::Kill(object());
  transform().setLocalPosition(kSlideStart);
  group.setAlpha(0);
  tween::MoveLocalY(object(), 0, kSlideTime);
  tween::Fade(group, 1, kSlideTime).Id(object());
}

void UIRBRecommendItem::OnLoadClick() {
  if (data) PromotedApps::LaunchOrDownload(*data);
}
