#include "app/Launch.h"

#include "app/Options.h"
#include "content_shell/ContentShellTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "engine/java/Java.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Font.h"
#include "foundation/FoundationTypes.h"
#include "game/GameTypes.h"
#include "game/config/URLConfig.h"
#include "reward/RewardTypes.h"
#include "reward/controllers/RewardController.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxSettings.h"
#include "sdk_bridge/SdkBridgeTypes.h"
#include "widgets/WidgetTypes.h"

using namespace engine;

namespace app {
namespace {

void RegisterTypes(TypeRegistry& types) {
  RegisterEngineTypes(types);
  RegisterFoundationTypes(types);
  RegisterWidgetTypes(types);
  RegisterSdkBridgeTypes(types);
  RegisterRewardTypes(types);
  RegisterGameTypes(types);
  RegisterContentShellTypes(types);
  sandbox::RegisterSandboxTypes(types);
}

/// Reads every section now, so that a mistake ends the program at its start and not in the middle of a game.
void CheckSettings() {
  const auto check = [](std::string section, const auto& read) {
    try {
      read();
    } catch (const Error& error) {
      throw SettingError(std::move(section), error.what());
    }
  };
  check("build", [] { URLConfig::I(); });
  check("java", [] { Single<Java>(); });
  check("sandbox", [] { sandbox::SandboxSettings::Read(); });
}

}  // namespace

void Install() {
  CheckSettings();
  Prefs();         // takes the profile, or refuses a second game on it
  Single<Font>();  // says now, and not at the first label, when it is missing
  RegisterTypes(Single<TypeRegistry>());
  sandbox::Install(RBSDKWrapper::RewardController::IsVideoForPayout);
}

void Check(std::string_view scene) {
  if (!LocateResource("scenes/" + std::string(scene) + ".xml")) throw UsageError("--scene: no scene " + Quoted(scene));
  CheckSettings();
}

void Prepare(std::string_view scene) {
  Check(scene);
  Install();
}

void Launch(std::string_view scene) {
  Prepare(scene);
  Single<Scenes>().Launch(scene);
}

}  // namespace app
