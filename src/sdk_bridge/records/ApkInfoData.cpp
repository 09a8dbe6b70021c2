/*
 * Reads promoted apps from two forms, an underscore-separated text for one app and a JSON object
 * for a list. Both pass a textual state through IntegerOrZero, so a malformed one becomes 0 and
 * does not cost the app.
 */
#include "sdk_bridge/records/ApkInfoData.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Json.h"
#include "engine/reflect/Records.h"

namespace DaxNative::Ads {

namespace {

// The last piece has no separator after it, so the cut is capped at what is left: for "1" it is
// min(1, 2) = 1. Further calls then give empty pieces.
std::string_view TakePiece(std::string_view& text) {
  const std::string_view piece = text.substr(0, text.find('_'));
  text.remove_prefix(std::min(text.size(), piece.size() + 1));
  return piece;
}

// The number must fill the whole text: "1x" gives 0, as does a value too large for an int.
int IntegerOrZero(std::string_view text) {
  int value = 0;
  const char* const end = text.data() + text.size();
  return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

}  // namespace

std::optional<ApkInfoData> ApkInfoData::CreateFromString(std::string_view text) {
  if (text.empty()) return std::nullopt;
  ApkInfoData app;
  app.apkName = TakePiece(text);
  app.apkIcon = TakePiece(text);
  app.apkState = IntegerOrZero(TakePiece(text));
  return app;
}

void ApkInfoData::Describe(engine::Fields<ApkInfoData>& fields) {
  fields.Add("apkName", &ApkInfoData::apkName)
      .Add("apkIcon", &ApkInfoData::apkIcon)
      .Add("apkState", &ApkInfoData::apkState)
      .Add("apkPkgName", &ApkInfoData::apkPkgName);
}

void ApkInfoListData::Describe(engine::Fields<ApkInfoListData>& fields) { fields.Add("data", &ApkInfoListData::data); }

std::optional<ApkInfoListData> ApkInfoListData::FromJson(std::string_view text) {
  std::optional<engine::Json> json = engine::ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  for (engine::Json& app : (*json)["data"]) {
    const auto state = app.find("apkState");
    // The field is an int, so a textual state is replaced in place before ReadValue decodes the
    // list: "1" becomes 1.
    if (state != app.end() && state->is_string()) *state = IntegerOrZero(state->get<std::string>());
  }
  ApkInfoListData list;
  if (!engine::ReadValue(engine::CodecOf<ApkInfoListData>(), &list, *json)) return std::nullopt;
  return list;
}

}  // namespace DaxNative::Ads
