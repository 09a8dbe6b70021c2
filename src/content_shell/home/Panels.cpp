/*
 * Fills the pages behind the home screen's tabs and turns their touches into windows, pages named
 * by URLConfig, or the end of the program. A page gets its tab's position through Init and uses it
 * as the category to list. Windows are asked of the one EpGameManager and receive their content
 * only when OpenWindow returns one. Buttons arrive by name through OnButtonDown, where a name
 * without a branch does nothing.
 */
#include "content_shell/home/Panels.h"

#include "content_shell/host/EpGameManager.h"
#include "content_shell/quiz/UIDati.h"
#include "content_shell/windows/UIRecommend.h"
#include "content_shell/windows/UIShowDetails.h"
#include "engine/host/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/config/URLConfig.h"

using namespace engine;

namespace Empty {
namespace {

/// The game reads the same flag, so its next launch asks for a new login.
void LogOutAndQuit() {
  // Saved explicitly before Quit, so that the reset login state does not depend on what the
  // shutdown still writes.
  Prefs().SetInt("wechatLoginState", 0);
  Prefs().Save();
  Runtime::Current().Quit();
}

}  // namespace

void EntryPanel::Describe(Fields<EntryPanel>& fields) {
  fields.Inherit<EntryList>().Method("OnSelectType", &EntryPanel::OnSelectType);
}

void EntryPanel::OnSelectType(int entry) {
  if (auto* window = EpGameManager::Instance()->OpenWindow<UIShowDetails>()) window->Init(entry, NameOf(entry));
}

void UIPanelRecommend::Describe(Fields<UIPanelRecommend>& fields) {
  fields.Add("recommendDatiTips", &UIPanelRecommend::recommendDatiTips)
      .Add("recommendTips", &UIPanelRecommend::recommendTips)
      .Add("recommendTitleTips", &UIPanelRecommend::recommendTitleTips)
      .Method("OnButtonDown", &UIPanelRecommend::OnButtonDown);
}

void UIPanelRecommend::Init(int tab) {
  const EpGameManager& host = *EpGameManager::Instance();
  // Kept for OnButtonDown: the list that "btnOther" opens shows the category at this position, so
  // Init has to come before the touch.
  index = tab;
  recommendDatiTips->setText(host.recommendDatiTips);
  recommendTips->setText(host.recommendTips);
  recommendTitleTips->setText(host.recommendTitleTips);
}

void UIPanelRecommend::OnButtonDown(const std::string& type) {
  EpGameManager& host = *EpGameManager::Instance();
  if (type == "btnDati") {
    if (auto* quiz = host.OpenWindow<UIDati>()) quiz->Init();
  } else if (type == "btnOther") {
    if (auto* list = host.OpenWindow<UIRecommend>()) list->Init(index, host.recommendTitleTips);
  }
}

void UIPanelUser::Describe(Fields<UIPanelUser>& fields) { fields.Method("OnButtonDown", &UIPanelUser::OnButtonDown); }

void UIPanelUser::OnButtonDown(const std::string& type) {
  if (type == "suggestBtn") {
    Log("功能未开发");
  } else if (type == "btnAgreement") {
    Single<Platform>().OpenPage(URLConfig::I().userAgreement);
  } else if (type == "btnPrivacy") {
    Single<Platform>().OpenPage(URLConfig::I().userPrivacy);
  } else if (type == "btnExit") {
    LogOutAndQuit();
  }
}

}  // namespace Empty
