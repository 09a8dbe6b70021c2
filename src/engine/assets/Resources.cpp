/*
 * Turns resource paths into files, texts, listings, template trees and data records. A single file
 * is sought in the configured folders in turn, so the first folder that has it hides the same path
 * in later ones, while a listing merges all the folders. Templates are built through the markup
 * loader and then kept; data records are read and parsed afresh on each call.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/Markup.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Json.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct TemplateCache {
  /// Null for a template that is missing, broken, or still being built.
  std::map<std::string, Ref<SceneObject>, std::less<>> trees;
};

// Judged on the text alone: any ".." part is refused, even in "a/../b". An empty text passes, so a
// whole resource folder can be listed.
bool StaysInside(std::string_view text) {
  const fs::path path{text};
  return text.find('\0') == text.npos && path.is_relative() && std::ranges::find(path, "..") == path.end();
}

}  // namespace

std::optional<fs::path> LocateResource(std::string_view path) {
  if (!StaysInside(path)) return std::nullopt;
  for (const fs::path& folder : Runtime::Current().config().resourceDirs) {
    std::error_code ignored;
    if (fs::is_regular_file(folder / path, ignored)) return folder / path;
  }
  return std::nullopt;
}

std::optional<std::string> ReadResource(std::string_view path) {
  const std::optional<fs::path> file = LocateResource(path);
  // With no file found, the empty path fails to open, so a missing and an unreadable file both end
  // in the return below.
  std::ifstream stream{file.value_or(""), std::ios::binary};
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> ListResources(std::string_view folder, std::string_view extension) {
  if (!StaysInside(folder)) return {};
  std::set<std::string> names;
  for (const fs::path& root : Runtime::Current().config().resourceDirs) {
    std::error_code ignored;
    // The error code turns a folder that cannot be opened into an empty walk instead of an
    // exception, since a root need not have every folder.
    for (const fs::path& file : fs::recursive_directory_iterator(root / folder, ignored)) {
      const std::string name = file.lexically_relative(root / folder).string();
      // Below "tables", the file "tables/a/B.csv" with ".csv" gives "a/B". The set sorts the names
      // and drops those that a second root repeats.
      if (name.ends_with(extension)) names.insert(name.substr(0, name.size() - extension.size()));
    }
  }
  return {names.begin(), names.end()};
}

SceneObject* LoadTemplate(std::string_view path) {
  auto& trees = Single<TemplateCache>().trees;
  if (const auto known = trees.find(path); known != trees.end()) return known->second;
  // The null entry goes in before the build, so a template that asks for itself meanwhile gets
  // null instead of recursing without end. The reference stays good while nested loads add
  // entries, as a std::map does not move its elements.
  Ref<SceneObject>& tree = trees[std::string(path)];
  Guarded([&] {
    const MarkupNode* markup = LoadMarkup(TemplateFile(path));
    if (!markup) return;
    tree = BuildTree(*markup);
    if (tree->name().empty()) tree->setName(fs::path(path).filename());
  });
  return tree;
}

// A missing file is reported only by the result, while a broken one is logged too. The public
// template drops the record on false, so a half-filled one does not get out.
bool detail::LoadDataAsset(std::string_view path, const Codec& codec, void* record) {
  const std::string file = "assets/" + std::string(path) + ".json";
  const std::optional<std::string> text = ReadResource(file);
  if (!text) return false;
  const std::optional<Json> json = ParseJson(*text);
  std::string where;
  if (json && ReadValue(codec, record, *json, &where)) return true;
  LogFault(file + (json ? ": wrong value at " + Quoted(where) : ": not JSON"));
  return false;
}

}  // namespace engine
