/*
 * Lists a category's entries under a heading and opens the text of the one touched. The heading is
 * kept in titleName because the detail window shows it too, and because Init with a tab alone uses
 * it again.
 */
#include "content_shell/windows/UIRecommend.h"

#include "content_shell/host/EpGameManager.h"
#include "content_shell/windows/FullText.h"

using namespace engine;

namespace Empty {

void UIRecommend::Describe(Fields<UIRecommend>& fields) {
  fields.Inherit<ShellWindow>().Inherit<EntryList>().Method("OnSelectType", &UIRecommend::OnSelectType);
}

void UIRecommend::Init(int tab, std::string_view heading) {
  titleName = heading;
  Init(tab);
}

void UIRecommend::Init(int tab) {
  PopIn(titleName);
  ShowCategory(tab);
}

void UIRecommend::OnSelectType(int entry) {
  if (auto* window = EpGameManager::Instance()->OpenWindow<UIShowRecommendDetail>()) {
    window->Init(DescriptionOf(entry), titleName, NameOf(entry), entry);
  }
}

}  // namespace Empty
