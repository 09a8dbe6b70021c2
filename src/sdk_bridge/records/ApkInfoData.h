#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace DaxNative::Ads {

/// An app that the SDK promotes.
struct ApkInfoData {
  std::string apkName;
  std::string apkIcon;  ///< A PNG as base64 text.
  int apkState = 0;     ///< 1: installed.
  std::string apkPkgName;

  static void Describe(engine::Fields<ApkInfoData>& fields);
  /// Reads "name_icon_state"; nothing for an empty text.
  static std::optional<ApkInfoData> CreateFromString(std::string_view text);
};

/// The apps offered for download.
struct ApkInfoListData {
  std::vector<ApkInfoData> data;

  static void Describe(engine::Fields<ApkInfoListData>& fields);
  /// A state may also be given as text. Nothing when the text is not JSON or has any other wrong shape.
  static std::optional<ApkInfoListData> FromJson(std::string_view text);
};

}  // namespace DaxNative::Ads
