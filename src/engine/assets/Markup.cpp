/*
 * Reads XML into trees of `MarkupNode` and resolves their includes. `LoadMarkup` keeps one
 * finished tree for each path; to make one, `Reader` copies the elements as written and `Expand`
 * then lays them over the templates they include. Expanding calls `LoadMarkup` again for each
 * template, so loads nest. Every node remembers its file and line, which serves error messages and
 * also tells included children from those written in the file at hand.
 */
#include "engine/assets/Markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;

struct MarkupCache {
  /// A null entry is a file that is still being read.
  std::map<std::string, std::unique_ptr<MarkupNode>> files;
};

void EraseAttribute(MarkupNode& node, std::string_view name) {
  std::erase_if(node.attributes, [&](const MarkupAttribute& attribute) { return attribute.name == name; });
}

/// Reads one file's elements as they are written.
class Reader {
 public:
  Reader(std::string_view xml, std::string fileName)
      : xml(xml), file(std::make_shared<const std::string>(std::move(fileName))) {}

  MarkupNode Read() {
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) LineAt(result.offset).Fail(result.description());
    return Read(document.document_element(), 0);
  }

 private:
  MarkupNode Read(pugi::xml_node element, int depth) {
    MarkupNode node{element.name(), LineAt(element.offset_debug())};
    // The root has depth 0, so 65 levels pass. The test comes before the children are read and so
    // bounds the recursion.
    if (depth > kDeepestNesting) node.source.Fail("nested too deeply");
    for (const auto attribute : element.attributes()) {
      if (node.FindAttribute(attribute.name())) node.source.Fail(Quoted(attribute.name()) + " is given twice");
      node.attributes.push_back({attribute.name(), attribute.value(), node.source});
    }
    for (const auto child : element.children()) {
      // The default parse options drop comments and blank text between elements, so what turns up
      // here is real text or CDATA.
      if (child.type() != pugi::node_element) node.source.Fail("stray text " + Quoted(Trim(child.value())));
      node.children.push_back(Read(child, depth + 1));
    }
    return node;
  }

  /// Offsets are asked for in rising order, so the count goes on from the last one.
  SourceLine LineAt(std::ptrdiff_t offset) {
    // Picks up where the last call stopped, which makes one pass over the text for the whole file.
    // An offset lower than the last one would get too high a line.
    for (; counted < offset && counted < std::ssize(xml); ++counted) line += xml[counted] == '\n';
    return {file, line};
  }

  std::string_view xml;
  std::shared_ptr<const std::string> file;
  std::ptrdiff_t counted = 0;
  int line = 1;
};

// Expanding and laying over call each other, level by level down the tree.
MarkupNode Expand(MarkupNode written);
void LayOver(MarkupNode& base, MarkupNode written);

void ReplaceAttributes(MarkupNode& base, std::vector<MarkupAttribute> attributes) {
  for (MarkupAttribute& attribute : attributes) {
    // Replaced attributes move to the end, so their order stays that in which they were given.
    EraseAttribute(base, attribute.name);
    // Two ways to give one rectangle: the later one holds.
    if (attribute.name == "position" || attribute.name == "size") EraseAttribute(base, "inset");
    base.attributes.push_back(std::move(attribute));
  }
}

/// A component's attributes replace; so does a list as a whole, while a record is changed in turn.
void LayFieldsOver(MarkupNode& base, MarkupNode written) {
  for (const MarkupAttribute& attribute : written.attributes) {
    // An old child of this name has to go, because fields given as children are written after
    // attributes and would win over the new value.
    std::erase_if(base.children, [&](const MarkupNode& field) { return field.tag == attribute.name; });
    EraseAttribute(base, attribute.name);
    base.attributes.push_back(attribute);
  }
  for (MarkupNode& field : written.children) {
    // A list is recognised by a first child called `item`. Any other known field is merged, so
    // that a record keeps the fields that are not mentioned.
    const auto known = std::ranges::find(base.children, field.tag, &MarkupNode::tag);
    if (known == base.children.end()) {
      base.children.push_back(std::move(field));
    } else if (!field.children.empty() && field.children.front().tag == "item") {
      *known = std::move(field);
    } else {
      LayFieldsOver(*known, std::move(field));
    }
  }
}

/// Moves the child at `from` to the place among the objects that its `index` asks for.
void ApplyIndex(MarkupNode& parent, std::size_t from, const MarkupAttribute& index) {
  // A negative index counts as 0.
  int place = std::max(0, index.Blame([&] { return ParseValue<int>(index.value); }));
  MarkupNode child = std::move(parent.children[from]);
  parent.children.erase(parent.children.begin() + from);
  // Counts objects only; components in between do not use up a place. With index 1 and objects A,
  // B and C left, A brings `place` down to 0 and the child goes in before B. An index past the
  // last object puts it at the end.
  const auto before =
      std::ranges::find_if(parent.children, [&](auto& other) { return other.isObject() && place-- <= 0; });
  parent.children.insert(before, std::move(child));
}

/// Turns `<object name="a/b">` into `<object name="a"><object name="b">`.
MarkupNode Unfold(MarkupNode written, std::size_t slash) {
  // A copy, because the name it is read from is erased below while the path is still needed.
  const std::string path{written.Attribute("name")};
  MarkupNode outer{"object", written.source, {{"name", path.substr(0, slash), written.source}}};
  // "a/b/c" gives an outer "a" around "b/c", which is unfolded in turn once it is laid over the
  // children of "a". All other attributes stay on the inner object.
  ReplaceAttributes(written, {{"name", path.substr(slash + 1), written.source}});
  outer.children.push_back(std::move(written));
  return outer;
}

/// Lays one written child over those that `base` had from its include, or adds it. Only what came from
/// another file is changed, so that a file may repeat a name or a type.
void LayChildOver(MarkupNode& base, MarkupNode written) {
  const std::size_t slash = written.isObject() ? written.Attribute("name").find('/') : std::string_view::npos;
  if (slash != std::string_view::npos) written = Unfold(std::move(written), slash);

  // Nodes of one file share one file pointer, so siblings written in the same file do not match
  // each other. Objects must also agree in name, while components are matched by their tag alone.
  const auto match = std::ranges::find_if(base.children, [&](const MarkupNode& child) {
    return child.source.file != written.source.file && child.tag == written.tag &&
           (!child.isObject() || child.Attribute("name") == written.Attribute("name"));
  });
  const bool isRemoved = written.Attribute("remove") == "true";
  // Removing something, or reaching into it by a path, needs an included node to work on; a
  // mistyped name would otherwise add an object without notice. After unfolding, a `remove` sits
  // on the inner object and is handled one level down.
  if (match == base.children.end() && (isRemoved || slash != std::string_view::npos)) {
    written.source.Fail("nothing named " + Quoted(written.isObject() ? written.Attribute("name") : written.tag) +
                        " was included here");
  }
  if (isRemoved) {
    base.children.erase(match);
    return;
  }

  const MarkupAttribute* given = written.isObject() ? written.FindAttribute("index") : nullptr;
  // A copy, since the attribute is erased from `written` before the index is applied.
  const std::optional<MarkupAttribute> index = given ? std::optional(*given) : std::nullopt;
  if (index) EraseAttribute(written, "index");
  // Taken before `push_back`, which may invalidate `match`. For a new child it equals the old
  // number of children, which is the place the child is about to get.
  const std::size_t position = match - base.children.begin();
  // A new object is expanded here, as it may include a template itself. A matched object that
  // names an include is replaced as a whole, and without one it is changed in place.
  if (match == base.children.end()) {
    base.children.push_back(written.isObject() ? Expand(std::move(written)) : std::move(written));
  } else if (!written.isObject()) {
    LayFieldsOver(*match, std::move(written));
  } else if (written.FindAttribute("include")) {
    *match = Expand(std::move(written));
  } else {
    LayOver(*match, std::move(written));
  }
  if (index) ApplyIndex(base, position, *index);
}

void LayOver(MarkupNode& base, MarkupNode written) {
  ReplaceAttributes(base, std::move(written.attributes));
  for (MarkupNode& child : written.children) LayChildOver(base, std::move(child));
}

MarkupNode Expand(MarkupNode written) {
  // Without an include the base is an empty node, but the children still pass through `LayOver`,
  // so that includes further down are found.
  MarkupNode node{written.tag};
  if (const MarkupAttribute* include = written.FindAttribute("include")) {
    const MarkupNode* included = LoadMarkup(TemplateFile(include->value));
    if (!included || !included->isObject()) written.source.Fail("no template " + Quoted(include->value));
    // A copy, because the cached tree serves every later include of the same template.
    node = *included;
    EraseAttribute(written, "include");
  }
  // The object now counts as written where it was included, so errors point there. Its children
  // keep the template's file, which is what lets `LayChildOver` match them.
  node.source = written.source;
  LayOver(node, std::move(written));
  return node;
}

}  // namespace

void SourceLine::Fail(std::string_view message) const { throw Error(fmt::format("{}:{}: {}", *file, line, message)); }

const MarkupAttribute* MarkupNode::FindAttribute(std::string_view attributeName) const {
  const auto found = std::ranges::find(attributes, attributeName, &MarkupAttribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

std::string_view MarkupNode::Attribute(std::string_view attributeName) const {
  const MarkupAttribute* attribute = FindAttribute(attributeName);
  return attribute ? std::string_view(attribute->value) : std::string_view();
}

MarkupNode ParseMarkup(std::string_view xml, std::string fileName) {
  return Expand(Reader(xml, std::move(fileName)).Read());
}

const MarkupNode* LoadMarkup(const std::string& path) {
  auto& files = Single<MarkupCache>().files;
  if (const auto known = files.find(path); known != files.end()) {
    // If A includes B and B includes A, the second request for A finds the entry still null and
    // ends here instead of recursing forever.
    if (!known->second) throw Error(path + " includes itself");
    return known->second.get();
  }
  const std::optional<std::string> xml = ReadResource(path);
  // A missing file leaves no entry, so the next request tries to read it again.
  if (!xml) return nullptr;
  // The null entry must be in place before parsing starts. The reference stays valid while nested
  // loads add files, because a map does not move its elements.
  auto& entry = files[path];
  try {
    entry = std::make_unique<MarkupNode>(ParseMarkup(*xml, path));
  } catch (const Error&) {
    // Without this the null entry would stay, and the next request would report a file that
    // includes itself instead of the real error.
    files.erase(path);
    throw;
  }
  return entry.get();
}

// "menu/Button" becomes "templates/menu/Button.xml".
std::string TemplateFile(std::string_view path) { return fmt::format("templates/{}.xml", path); }

}  // namespace engine
