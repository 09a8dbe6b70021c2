/*
 * Swaps the theme below the theme root for another and places it in the view. Both ways of loading
 * clone a template, position the copy and then initialise it; the data editor's way also generates
 * the level data before Init. ResetThemePos works out from the barrier rows whether the theme
 * scrolls, and keeps the answer in isOwnNextPos.
 */
#include "game/themes/ThemeCtrl.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/math/TranformExtend.h"
#include "foundation/text/StringExtentions.h"
#include "game/App.h"
#include "game/barriers/BarrierKinds.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/Theme.h"

using namespace engine;

namespace {

constexpr float kWallRadius = 0.1f;
constexpr float kGapAboveShelf = 1;

Theme& ReplaceTheme(int index, std::string_view editorFolder) {
  SceneObject& root = *App::NodeRecordCtrl().themeRoot;
  TranformExtend::DestroyChildrenImmediate(root);

  const SceneObject* layout = LoadTemplate(fmt::format("themes/theme_{}", index));
  if (!layout) layout = LoadTemplate(fmt::format("{}/theme_{}", editorFolder, index));
  // The old theme is already destroyed here, so a throw leaves the root without one.
  if (!layout || !layout->Get<Theme>()) throw Error(fmt::format("themeId {0}: there is no theme_{0}", index));

  SceneObject& copy = layout->Clone(&root);
  copy.transform().setLocalPosition(Vec3{0});
  return *copy.Get<Theme>();
}

}  // namespace

void ThemeCtrl::LoadTheme(int index) {
  Theme& theme = ReplaceTheme(index, "editor/themes");
  // Comes before Init, which sets the cups at a world height above the table; moving the theme
  // afterwards would carry along cups that hang below it.
  ResetThemePos(theme.object());
  theme.Init();
  for (EdgeCollider* wall : theme.object().GetAllInChildren<EdgeCollider>()) wall->setEdgeRadius(kWallRadius);
  for (ItemUnshelled* shell : theme.object().GetAllInChildren<ItemUnshelled>()) shell->setBrokenTimes(1);
}

// Unlike LoadTheme, this leaves the radius of the walls and the shells as they were authored.
void ThemeCtrl::LoadThemeByDataEditor(int index) {
  Theme& theme = ReplaceTheme(index, "editor");
  ResetThemePos(theme.object());
  theme.PreInitTaskData();
  theme.Init();
}

void ThemeCtrl::ResetThemePos(SceneObject& trsTheme) {
  const Theme& theme = *trsTheme.Get<Theme>();
  isOwnNextPos = CheckOwnNextCameraPoint(*theme.barrierContainer);
  // A scrolling theme stays at the local origin that ReplaceTheme gave it.
  if (isOwnNextPos) return;
  // Measured up from the bottom of a view centred on y = 0. With an orthographic size of 9.6 the
  // floor is -9.6 + 2.6 + 1 = -6; if posMin is at a local y of -5, the theme goes to y = -1, which
  // brings the mark to -6.
  const float floor = -App::NodeRecordCtrl().mainCam->orthographicSize + kShelfHeight + kGapAboveShelf;
  trsTheme.transform().setPosition({0, floor - theme.posMin->transform().localPosition().y, 0});
}

bool ThemeCtrl::CheckOwnNextCameraPoint(const SceneObject& barrierContainer) {
  return std::ranges::any_of(barrierContainer.GetAllInChildren<BarrierGroup>(), &BarrierGroup::isLastPoint);
}

bool ThemeCtrl::IsShowNewTag(int fruitTypeId) const {
  return DaxUtils::StringExtentions::ParseNumber<int>(newFruitId) == fruitTypeId;
}
