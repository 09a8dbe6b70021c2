#include "game/config/URLConfig.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Records.h"

using namespace engine;

namespace {

struct BuildSettings {
  URLConfig config = ReadSettings<URLConfig>("build");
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
