#pragma once

#include <string>
#include <string_view>

#include "content_shell/entries/EntryList.h"
#include "content_shell/windows/ShellWindow.h"

namespace Empty {

/// Lists the entries of the recommendation tab's category. Touching one opens its text.
class UIRecommend final : public ShellWindow, public EntryList {
 public:
  static void Describe(engine::Fields<UIRecommend>& fields);

  void Init(int tab, std::string_view heading);
  /// Under the title that it had before.
  void Init(int tab);
  void OnSelectType(int entry);

 private:
  void OnStart() override { HideCellTemplate(); }

  std::string titleName;
};

}  // namespace Empty
