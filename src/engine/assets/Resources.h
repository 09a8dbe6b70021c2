#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Records.h"

namespace engine {

class SceneObject;

/// The file at a path such as "tables/CSVLevel.csv" in the resource folders. Nothing when there is none, or when the
/// path would lead out of them.
std::optional<std::filesystem::path> LocateResource(std::string_view path);
std::optional<std::string> ReadResource(std::string_view path);
/// The files below a folder that end in `extension`, as sorted paths from that folder without the extension.
std::vector<std::string> ListResources(std::string_view folder, std::string_view extension);

/// The template data/templates/PATH.xml, loaded once, to be cloned. Null when there is none; a broken one is also a
/// fault, logged with its file and line.
SceneObject* LoadTemplate(std::string_view path);

namespace detail {

bool LoadDataAsset(std::string_view path, const Codec& codec, void* record);

}  // namespace detail

/// The record in data/assets/PATH.json. Nothing when there is none; a broken one is also a fault.
template <class T>
std::optional<T> LoadDataAsset(std::string_view path) {
  std::optional<T> record{std::in_place};
  if (!detail::LoadDataAsset(path, CodecOf<T>(), &*record)) record.reset();
  return record;
}

}  // namespace engine
