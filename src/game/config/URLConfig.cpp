#include "game/config/URLConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Records.h"

using namespace engine;

namespace {

constexpr std::size_t kPasscodeDigits = 6;

URLConfig ReadBuildSettings() {
  auto config = ReadSettings<URLConfig>("build");
  const std::string& passcode = config.developerPasscode;
  const bool isDigits = std::ranges::all_of(passcode, [](char letter) { return letter >= '0' && letter <= '9'; });
  // The passcode itself is never told.
  if (!passcode.empty() && (passcode.size() != kPasscodeDigits || !isDigits)) {
    throw Error(fmt::format(R"(the setting "build.developerPasscode" must be {} decimal digits, or empty for none)",
                            kPasscodeDigits));
  }
  return config;
}

struct BuildSettings {
  URLConfig config = ReadBuildSettings();
  // Starts out empty, apart from the settings that were read.
  std::map<E_BuildType, std::string> shareUrls;
};

}  // namespace

URLConfig& URLConfig::I() { return Single<BuildSettings>().config; }

void URLConfig::Describe(Fields<URLConfig>& fields) {
  fields.Add("userAgreement", &URLConfig::userAgreement)
      .Add("userPrivacy", &URLConfig::userPrivacy)
      .Add("clientId_taptap", &URLConfig::clientId_taptap)
      .Add("gameIdentifier", &URLConfig::gameIdentifier)
      .Add("gameIntro", &URLConfig::gameIntro)
      .Add("type", &URLConfig::type)
      .Add("gameName", &URLConfig::gameName)
      .Add("colorId", &URLConfig::colorId)
      .Add("isDebug", &URLConfig::isDebug)
      .Add("shareUrl", &URLConfig::shareUrl)
      .Add("developerPasscode", &URLConfig::developerPasscode);
}

std::map<E_BuildType, std::string>& DictUrl::urlDict() { return Single<BuildSettings>().shareUrls; }
