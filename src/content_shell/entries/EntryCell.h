#pragma once

#include <string_view>

#include "content_shell/host/EpGameManager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Empty {

/// The icon and name of an entry. A touch calls `OnSelectType(typeId)` on the panel or window above it.
class EntryCell : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<EntryCell>& fields);

  /// `index` is the entry's `typeId`.
  void Init(std::string_view name, int index);
  void OnTouchCell();

 protected:
  bool isTheme = false;

 private:
  virtual const EpGameManager::Icons& IconsOf(const EpGameManager& host) const = 0;

  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> bottom;
  engine::Ref<engine::Image> bg;
  int curImdex = 0;
};

/// An entry of the home panel or, with `isTheme`, of the theme panel.
class CellHome final : public EntryCell {
 private:
  const EpGameManager::Icons& IconsOf(const EpGameManager& host) const override {
    return isTheme ? host.iconTheme : host.icon;
  }
};

/// An entry of the recommendation list.
class CellRecommend final : public EntryCell {
 private:
  const EpGameManager::Icons& IconsOf(const EpGameManager& host) const override { return host.iconRecommend; }
};

}  // namespace Empty
