#pragma once

#include <vector>

#include "sdk_bridge/records/ApkInfoData.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

/// What every place that shows the SDK's promoted apps has in common.
namespace PromotedApps {

using DaxNative::Ads::ApkInfoData;

/// A longer list is cut off here, so that no answer of the SDK can stall the game.
inline constexpr std::size_t kMostListed = 200;

/// Any of the three may be null. An app without a readable icon gets a blank one.
void Show(const ApkInfoData& app, engine::Image* icon, engine::Text* name, engine::Text* state);
/// Starts an installed app, and has the SDK fetch any other.
void LaunchOrDownload(const ApkInfoData& app);
/// Shows a child of `parent` for each app, copying `model` for those that are lacking, and hides the others.
std::vector<engine::SceneObject*> ShowCells(engine::SceneObject& parent, const engine::SceneObject& model,
                                            std::size_t appCount);

}  // namespace PromotedApps
