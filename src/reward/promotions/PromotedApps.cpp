#include "reward/promotions/PromotedApps.h"

#include <algorithm>

#include "engine/java/Java.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/hub/RBManager.h"
#include "reward/hub/Sdk.h"

namespace PromotedApps {

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr int kInstalled = 1;
constexpr std::string_view kBlankIcon = "promotions/app";

}  // namespace

void Show(const ApkInfoData& app, Image* icon, Text* name, Text* state) {
  if (name) name->setText(app.apkName);
  if (state) state->setText(app.apkState == kInstalled ? "打开游戏" : "安装试玩");
  if (!icon) return;
  // The picture there may be another app's.
  icon->setSprite(Sprite::Load(kBlankIcon));
  RBManager::LoadBase64Img(*icon, app.apkIcon);
}

void LaunchOrDownload(const ApkInfoData& app) {
  if (app.apkState != kInstalled) return Sdk().OnDLApkClicked(app.apkPkgName);

  const JavaObject activity = Single<Java>().CurrentActivity();
  const auto packages = activity.Call<JavaObject>("getPackageManager");
  if (const auto intent = packages.Call<JavaObject>("getLaunchIntentForPackage", app.apkPkgName)) {
    activity.Call("startActivity", intent);
  }
}

std::vector<SceneObject*> ShowCells(SceneObject& parent, const SceneObject& model, std::size_t appCount) {
  const std::size_t count = std::min(appCount, kMostListed);
  while (parent.children().size() < count) model.Clone(&parent);

  std::vector<SceneObject*> cells = parent.children();
  for (std::size_t index = 0; index < cells.size(); ++index) cells[index]->SetActive(index < count);
  cells.resize(count);
  return cells;
}

}  // namespace PromotedApps
