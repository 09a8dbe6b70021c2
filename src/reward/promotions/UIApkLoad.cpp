#include "reward/promotions/UIApkLoad.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "reward/promotions/PromotedApps.h"

using namespace engine;
using namespace DaxNative::Ads;

void UIApkLoad::Describe(Fields<UIApkLoad>& fields) {
  fields.Add("goOneItem", &UIApkLoad::goOneItem)
      .Add("goTwoItem", &UIApkLoad::goTwoItem)
      .Add("goThreeItem", &UIApkLoad::goThreeItem)
      .Add("goMultiItem", &UIApkLoad::goMultiItem)
      .Add("oneItemBtn", &UIApkLoad::oneItemBtn)
      .Add("oneApkIcon", &UIApkLoad::oneApkIcon)
      .Add("oneApkNameTxt", &UIApkLoad::oneApkNameTxt)
      .Add("oneApkStateTxt", &UIApkLoad::oneApkStateTxt)
      .Add("twoItemBtn1", &UIApkLoad::twoItemBtn1)
      .Add("twoItemBtn2", &UIApkLoad::twoItemBtn2)
      .Add("twoItemApkIcon1", &UIApkLoad::twoItemApkIcon1)
      .Add("twoItemApkIcon2", &UIApkLoad::twoItemApkIcon2)
      .Add("twoApkName1Txt", &UIApkLoad::twoApkName1Txt)
      .Add("twoApkName2Txt", &UIApkLoad::twoApkName2Txt)
      .Add("twoApkState1Txt", &UIApkLoad::twoApkState1Txt)
      .Add("twoApkState2Txt", &UIApkLoad::twoApkState2Txt)
      .Add("threeItemApkIcon1", &UIApkLoad::threeItemApkIcon1)
      .Add("threeItemApkIcon2", &UIApkLoad::threeItemApkIcon2)
      .Add("threeItemApkIcon3", &UIApkLoad::threeItemApkIcon3)
      .Add("scParent", &UIApkLoad::scParent)
      .Add("goMultiIconItem", &UIApkLoad::goMultiIconItem);
}

void UIApkLoad::Open(ApkInfoListData data) {
  m_ApkData = std::move(data);
  const std::size_t count = m_ApkData.data.size();
  goOneItem->SetActive(count == 1);
  goTwoItem->SetActive(count == 2);
  goThreeItem->SetActive(count == 3);
  goMultiItem->SetActive(count > 3);

  if (count == 1) {
    ShowApp(0, *oneItemBtn, *oneApkIcon, oneApkNameTxt, oneApkStateTxt);
  } else if (count == 2) {
    ShowApp(0, *twoItemBtn1, *twoItemApkIcon1, twoApkName1Txt, twoApkState1Txt);
    ShowApp(1, *twoItemBtn2, *twoItemApkIcon2, twoApkName2Txt, twoApkState2Txt);
  } else if (count == 3) {
    ShowIcon(0, *threeItemApkIcon1);
    ShowIcon(1, *threeItemApkIcon2);
    ShowIcon(2, *threeItemApkIcon3);
  } else {
    int index = 0;
    for (const SceneObject* cell : PromotedApps::ShowCells(*scParent, *goMultiIconItem, count)) {
      ShowIcon(index++, *Ref(cell->Get<Image>()));
    }
  }
}

void UIApkLoad::InitApkInfo(const ApkInfoData& data, Image* imgIcon, Text* apkNameTxt, Text* stateTxt) {
  PromotedApps::Show(data, imgIcon, apkNameTxt, stateTxt);
}

void UIApkLoad::OnClickIndex(int index) {
  if (index >= 0 && index < std::ssize(m_ApkData.data)) PromotedApps::LaunchOrDownload(m_ApkData.data[index]);
}

void UIApkLoad::ShowApp(int index, Button& button, Image& icon, Text* name, Text* state) {
  InitApkInfo(m_ApkData.data[index], &icon, name, state);
  button.onClick.Clear();
  button.onClick.Add({this, [this, index] { OnClickIndex(index); }});
}

void UIApkLoad::ShowIcon(int index, Image& icon) {
  ShowApp(index, *Ref(icon.object().Get<Button>()), icon, nullptr, nullptr);
}
