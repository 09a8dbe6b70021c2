/*
 * Makes the shell's window host reachable through one shared slot and answers for the common look:
 * tab names, theme colour and entry icons. OnCreate fills the slot that Instance reads. TabNames
 * and ChangeColor are static and go straight to the content table and URLConfig, so they need no
 * host in the scene.
 */
#include "content_shell/host/EpGameManager.h"

#include <algorithm>

#include "content_shell/config/EpConfigManager.h"
#include "content_shell/entries/EntryPosition.h"
#include "engine/render/Sprite.h"
#include "foundation/text/ColorExtend.h"
#include "game/config/URLConfig.h"

using namespace engine;

namespace Empty {

void EpGameManager::Describe(Fields<EpGameManager>& fields) {
  fields.Inherit<WindowHost>()
      .Add("mPrefabList", &EpGameManager::templatePaths, "paths of templates")
      .Add("icon", &EpGameManager::icon, "of the home panel's entries, by position")
      .Add("iconTheme", &EpGameManager::iconTheme, "of the theme panel's")
      .Add("iconRecommend", &EpGameManager::iconRecommend, "of the recommendation list's")
      .Add("iconMissing", &EpGameManager::iconMissing)
      .Add("recommendDatiTips", &EpGameManager::recommendDatiTips)
      .Add("recommendTips", &EpGameManager::recommendTips)
      .Add("recommendTitleTips", &EpGameManager::recommendTitleTips);
}

Ref<EpGameManager> EpGameManager::Instance() { return DaxUtils::InstanceSlot<EpGameManager>(); }

void EpGameManager::OnCreate() {
  // Set before the base class's OnCreate, so that code running in there can already find the host.
  DaxUtils::InstanceSlot<EpGameManager>() = this;
  WindowHost::OnCreate();
}

std::vector<std::string> EpGameManager::TabNames() {
  std::vector<std::string> names;
  for (const CSVTypeData& row : EpConfigManager::epCSVTypeDataList()) {
    // Rows of the types A, B, A give the names A, B: a repeated type keeps its first place, and
    // that place is its tab's position.
    if (std::ranges::find(names, row.type) == names.end()) names.push_back(row.type);
  }
  return names;
}

Color EpGameManager::ChangeColor() {
  switch (URLConfig::I().colorId) {
    case 0: return ColorExtend::FromHex("E7665F");
    case 2: return ColorExtend::FromHex("FF5D7D");
    case 3: return ColorExtend::FromHex("EF5975");
    case 4: return ColorExtend::FromHex("E77887");
    // Takes in 1 and any other number without a case of its own.
    default: return ColorExtend::FromHex("FE9160");
  }
}

const Sprite* EpGameManager::IconOf(const Icons& icons, int typeId) const {
  const Sprite* found = AtPositionOf(typeId, icons);
  return found ? found : iconMissing;
}

}  // namespace Empty
