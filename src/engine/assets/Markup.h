#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"

namespace engine {

/// Where something was written.
struct SourceLine {
  std::shared_ptr<const std::string> file;
  int line = 0;

  /// Throws an Error that names the file and line.
  [[noreturn]] void Fail(std::string_view message) const;
};

struct MarkupAttribute {
  /// Runs `use`, and adds this attribute's place and name to the Error that it may throw.
  template <class Use>
  auto Blame(Use&& use) const {
    try {
      return use();
    } catch (const Error& error) {
      source.Fail(name + ": " + error.what());
    }
  }

  std::string name;
  std::string value;
  SourceLine source;
};

/// An element of a scene or template, with its includes already laid in.
struct MarkupNode {
  const MarkupAttribute* FindAttribute(std::string_view attributeName) const;
  /// Empty when absent.
  std::string_view Attribute(std::string_view attributeName) const;
  bool isObject() const { return tag == "object"; }

  std::string tag;
  SourceLine source;
  std::vector<MarkupAttribute> attributes;
  std::vector<MarkupNode> children;
};

/// Parses XML and expands its includes. `fileName` is for messages. Throws Error.
MarkupNode ParseMarkup(std::string_view xml, std::string fileName);
/// The same for a resource, which is parsed once. Null when there is none.
const MarkupNode* LoadMarkup(const std::string& path);
/// The resource that holds a template.
std::string TemplateFile(std::string_view path);

}  // namespace engine
