#pragma once

#include <string>
#include <vector>

#include "foundation/windows/WindowHost.h"

namespace engine {
struct Sprite;
}

namespace Empty {

/// The window host of the content shell, and the keeper of the look that its screens share.
class EpGameManager final : public WindowHost {
 public:
  using Icons = std::vector<const engine::Sprite*>;

  static void Describe(engine::Fields<EpGameManager>& fields);

  /// Null in a scene without one.
  static engine::Ref<EpGameManager> Instance();

  /// The categories of the content table, in the order in which they first appear.
  static std::vector<std::string> TabNames();
  /// The build's theme colour.
  static engine::Color ChangeColor();

  /// The icon at an entry's position in one of the sets, else the picture that stands for a missing one.
  const engine::Sprite* IconOf(const Icons& icons, int typeId) const;

  Icons icon;
  Icons iconTheme;
  Icons iconRecommend;
  std::string recommendDatiTips;
  std::string recommendTips;
  std::string recommendTitleTips;

 private:
  void OnCreate() override;

  const engine::Sprite* iconMissing = nullptr;
};

}  // namespace Empty
