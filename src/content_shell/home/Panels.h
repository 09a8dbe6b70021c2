#pragma once

#include <string>

#include "content_shell/entries/EntryList.h"
#include "content_shell/home/BaseHomePanel.h"

namespace engine {
class Text;
}

namespace Empty {

/// Lists the entries of its tab's category. Touching one opens its detail rows.
class EntryPanel : public BaseHomePanel, public EntryList {
 public:
  static void Describe(engine::Fields<EntryPanel>& fields);

  void Init(int tab) override { ShowCategory(tab); }
  void SetupData() override { EntryList::SetupData(); }
  void OnSelectType(int entry);

 private:
  void OnStart() override { HideCellTemplate(); }
};

class UIPanelHome final : public EntryPanel {};
class UIPanelTheme final : public EntryPanel {};

/// Leads to the quiz, and to the entries of its tab's category.
class UIPanelRecommend final : public BaseHomePanel {
 public:
  static void Describe(engine::Fields<UIPanelRecommend>& fields);

  void Init(int tab) override;
  void SetupData() override {}
  void OnButtonDown(const std::string& type);

 private:
  engine::Ref<engine::Text> recommendDatiTips;
  engine::Ref<engine::Text> recommendTips;
  engine::Ref<engine::Text> recommendTitleTips;
  int index = 0;
};

/// The user agreement, the privacy policy and the way out.
class UIPanelUser final : public BaseHomePanel {
 public:
  static void Describe(engine::Fields<UIPanelUser>& fields);

  void Init(int /*tab*/) override {}
  void SetupData() override {}
  void OnButtonDown(const std::string& type);
};

}  // namespace Empty
