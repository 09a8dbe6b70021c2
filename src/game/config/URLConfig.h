#pragma once

#include <map>
#include <string>

#include "engine/reflect/TypeInfo.h"
#include "game/config/E_BuildType.h"

/// What differs from one store edition to the next: the section "build" of the settings.
struct URLConfig {
  /// These two are each a web address, or the path of a page among the resources.
  std::string userAgreement;
  std::string userPrivacy;
  std::string clientId_taptap;
  /// What the anti-addiction kit knows the game by.
  std::string gameIdentifier;
  /// Shown in the withdraw window, with the smallest withdrawal in place of "{0}".
  std::string gameIntro;
  E_BuildType type = E_BuildType::Build51;
  std::string gameName;
  /// The content shell's colour theme.
  int colorId = 0;
  /// Whether the log stays on once the loading screen has started.
  bool isDebug = false;
  /// The landing page that sharing points to.
  std::string shareUrl;
  /// Six decimal digits that unlock the developer panel, which stays locked while this is empty.
  std::string developerPasscode;

  /// Read on first use. Throws engine::Error for a wrong value or an unknown key.
  static URLConfig& I();
  static void Describe(engine::Fields<URLConfig>& fields);
};

/// The editions that share a landing page of their own, in place of `URLConfig::shareUrl`.
struct DictUrl {
  static std::map<E_BuildType, std::string>& urlDict();
};
