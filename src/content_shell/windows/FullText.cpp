/*
 * Shows one text in a window, with an icon and a name as well for a recommended entry. Both kinds
 * of window go through Show, which brings the window in before it sets the text.
 */
#include "content_shell/windows/FullText.h"

#include "content_shell/host/EpGameManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"

using namespace engine;

namespace Empty {

void FullText::Describe(Fields<FullText>& fields) {
  fields.Inherit<ShellWindow>().Add("deatial", &FullText::deatial).Add("emptyState", &FullText::emptyState);
}

void FullText::Show(std::string_view text, std::string_view heading) {
  PopIn(heading);
  deatial->setText(text);
  emptyState->SetActive(text.empty());
  // 1 is the top of the normalised range. Without this, a window used again could keep the scroll
  // position of its last text. A text outside a scroll view skips the step.
  if (auto* view = deatial->object().GetInParents<ScrollView>()) view->setVerticalNormalizedPosition(1);
}

void UIShowRecommendDetail::Describe(Fields<UIShowRecommendDetail>& fields) {
  fields.Inherit<FullText>()
      .Add("typeName", &UIShowRecommendDetail::typeName)
      .Add("typeIcon", &UIShowRecommendDetail::typeIcon);
}

void UIShowRecommendDetail::Init(std::string_view text, std::string_view heading, std::string_view name, int index) {
  const EpGameManager& host = *EpGameManager::Instance();
  Show(text, heading);
  typeIcon->setSprite(host.IconOf(host.iconRecommend, index));
  typeName->setText(name);
}

}  // namespace Empty
