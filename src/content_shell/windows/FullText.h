#pragma once

#include <string_view>

#include "content_shell/windows/ShellWindow.h"

namespace Empty {

/// A window that shows one text whole, in a scroll view.
class FullText : public ShellWindow {
 public:
  static void Describe(engine::Fields<FullText>& fields);

 protected:
  /// Opens at the top of the text; with the empty state when there is none.
  void Show(std::string_view text, std::string_view heading);

 private:
  engine::Ref<engine::Text> deatial;
  engine::Ref<engine::SceneObject> emptyState;
};

/// The full text of one detail row.
class UIShowSignDetail final : public FullText {
 public:
  void Init(std::string_view text, std::string_view heading) { Show(text, heading); }
};

/// A recommended entry: its icon, its name and its text.
class UIShowRecommendDetail final : public FullText {
 public:
  static void Describe(engine::Fields<UIShowRecommendDetail>& fields);

  /// `index` is the entry's `typeId`.
  void Init(std::string_view text, std::string_view heading, std::string_view name, int index);

 private:
  engine::Ref<engine::Text> typeName;
  engine::Ref<engine::Image> typeIcon;
};

}  // namespace Empty
