/*
 * Checks the project's data against what refers to it. One test loads the templates and scenes,
 * one looks up the resource names found in the source text, and one compares the characters in use
 * with the font. FilesOf supplies the texts and NamesIn picks names out of them by pattern, line
 * by line.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app_support/AppTest.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

/// Whatever the code and the data name must be there, also on paths that no other test takes.
class Content : public AppTest {
 protected:
  /// The text of each file below a folder of the project, by its path from there.
  static std::map<std::string, std::string> FilesOf(std::string_view folder) {
    // Links are resolved first, so if the installed data folder is a link, its siblings such as
    // `src` are found beside the real one.
    const std::filesystem::path root = canonical(InstallDir() / "data").parent_path() / folder;
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file()) continue;
      std::ostringstream text;
      text << std::ifstream(entry.path()).rdbuf();
      files[entry.path().lexically_relative(root)] = text.str();
    }
    return files;
  }

  /// What the first group of `pattern` finds in a source file, leaving its includes and comments out.
  static std::vector<std::string> NamesIn(const std::string& source, const std::regex& pattern) {
    std::vector<std::string> names;
    std::istringstream lines{source};
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("#include") || Trim(line).starts_with("//")) continue;
      // The patterns used here all need a quote, so other lines are spared the regex search.
      if (line.find('"') == std::string::npos) continue;
      names.insert(names.end(), std::sregex_token_iterator(line.begin(), line.end(), pattern, 1), {});
    }
    return names;
  }
};

TEST_F(Content, EveryTemplateAndSceneLoadsWithItsSpritesReferencesAndBindings) {
  // A template that others include may reach out to them, and is loaded as their part.
  std::set<std::string> included;
  const std::regex include{R"re(include="([^"]+)")re"};
  for (const auto& [path, text] : FilesOf("data")) {
    if (path.ends_with(".xml")) std::ranges::move(NamesIn(text, include), std::inserter(included, included.end()));
  }
  const std::vector<std::string> templates = ListResources("templates", ".xml");
  ASSERT_THAT(templates, testing::Contains("windows/Map"));
  for (const std::string& path : templates) {
    // An included template passes by its name alone and isn't loaded by itself.
    EXPECT_TRUE(included.contains(path) || LoadTemplate(path)) << path;
  }

  for (const std::string& scene : ListResources("scenes", ".xml")) {
    Restart();
    Launch(scene);
    EXPECT_EQ(Single<Scenes>().currentName(), scene);
  }
}

TEST_F(Content, EverySpriteTemplateAndClipThatTheCodeNamesExists) {
  // Needs a slash within the quotes: "windows/Map" matches and "Map" doesn't.
  const std::regex path{R"re("([A-Za-z_]+/[\w/]+)")re"};
  const std::regex soundKey{R"re(string_view \w+ = "(\w+)")re"};
  int paths = 0, clips = 0;
  for (const auto& [file, source] : FilesOf("src")) {
    for (const std::string& name : NamesIn(source, path)) {
      const std::string top = name.substr(0, name.find('/'));
      const bool isOurs =
          !ListResources("art/" + top, ".svg").empty() || !ListResources("templates/" + top, ".xml").empty();
      // A name that ends in a slash or an underscore is taken for the beginning of a longer one
      // and can't be looked up.
      if (!isOurs || name.ends_with('/') || name.ends_with('_')) continue;
      ++paths;
      EXPECT_TRUE(LocateResource("templates/" + name + ".xml") || Sprite::Load(name)) << name << " in " << file;
    }
    if (!file.ends_with("AudioType.h")) continue;
    for (const std::string& key : NamesIn(source, soundKey)) {
      ++clips;
      EXPECT_TRUE(AudioClip::Load("audio/se/" + key) || AudioClip::Load("audio/bgm/" + key)) << key << " in " << file;
    }
  }
  // A pattern that no longer matched anything would let the loops pass without a check; the two
  // counts rule that out.
  EXPECT_GT(paths, 0);
  EXPECT_GT(clips, 0);
}

TEST_F(Content, TheFontHasEveryCharacterOfTheCodeAndTheData) {
  std::set<char32_t> used;
  for (const std::string_view folder : {"src", "data"}) {
    for (const auto& [file, text] : FilesOf(folder)) {
      for (const char32_t code : DecodeUtf8(text)) {
        // The insertion comes before the font lookup, so a character is looked up once and a
        // missing one is told for the first file that has it. Spaces and control characters are
        // skipped.
        const bool isMissing = code > U' ' && used.insert(code).second && !Single<Font>().HasCharacter(code);
        EXPECT_FALSE(isMissing) << EncodeUtf8({&code, 1}) << " in " << file;
      }
    }
  }
  // Shows that the files were really read and decoded beyond ASCII.
  EXPECT_TRUE(used.contains(U'果'));
}

}  // namespace
