/*
 * Builds object trees from parsed markup for templates and scenes alike. Both entry points hand
 * their nodes to a fresh Builder, which walks them depth first, applies each object's own
 * attributes on the way and queues every component with its element. Once all the trees stand, the
 * queue is worked off and the fields are written. An Error at any point destroys the roots made so
 * far and goes on to the caller.
 */
#include "engine/assets/TreeBuilder.h"

#include <algorithm>
#include <utility>

#include "engine/assets/FieldWriter.h"
#include "engine/assets/Markup.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// As minX, minY, maxX, maxY.
Vec4 ParseAnchors(std::string_view text) {
  // A name is only shorthand for numbers, with y growing upwards. "top" becomes "0.5,1" and then
  // the point 0.5, 1, 0.5, 1, whereas "stretch" already has four numbers and gives the whole
  // rectangle.
  constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
      {"center", "0.5,0.5"},  {"top", "0.5,1"},      {"bottom", "0.5,0"}, {"left", "0,0.5"},
      {"right", "1,0.5"},     {"topLeft", "0,1"},    {"topRight", "1,1"}, {"bottomLeft", "0,0"},
      {"bottomRight", "1,0"}, {"stretch", "0,0,1,1"}};
  for (const auto& [name, numbers] : kNamed) {
    if (text == name) text = numbers;
  }
  if (std::ranges::count(text, ',') == 3) return ParseValue<Vec4>(text);
  const Vec2 point = ParseValue<Vec2>(text);
  return {point, point};
}

void ApplyAttribute(SceneObject& object, std::string_view name, const std::string& value) {
  Transform& transform = object.transform();
  // Lets scale and rotation choose between their short and full forms.
  const auto commas = std::ranges::count(value, ',');
  if (name == "name") {
    object.setName(value);
  } else if (name == "tag") {
    object.setTag(value);
  } else if (name == "active") {
    object.SetActive(ParseValue<bool>(value));
  } else if (name == "position") {
    const Vec3 position = ParseValue<Vec3>(value);
    // Only z is wanted from this call, which also sets x and y to 0. The anchored position must
    // therefore come second, to put in the real x and y.
    transform.setLocalPosition({0, 0, position.z});
    transform.setAnchoredPosition(position);
  } else if (name == "size") {
    transform.setSizeDelta(ParseValue<Vec2>(value));
  } else if (name == "pivot") {
    transform.setPivot(ParseValue<Vec2>(value));
  } else if (name == "anchor") {
    const Vec4 anchors = ParseAnchors(value);
    transform.setAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
  } else if (name == "inset") {
    const Vec4 inset = ParseValue<Vec4>(value);
    // All four numbers count inwards, so the second pair is negated: "10,20,30,40" gives the
    // offsets 10, 20 and -30, -40.
    transform.setOffsets({inset.x, inset.y}, {-inset.z, -inset.w});
  } else if (name == "scale") {
    // Two numbers leave z at 1, so "2,3" scales by 2, 3, 1.
    transform.setLocalScale(commas == 1 ? Vec3{ParseValue<Vec2>(value), 1} : ParseValue<Vec3>(value));
  } else if (name == "rotation") {
    // A lone number turns the object in the plane: "90" means 0, 0, 90.
    transform.setLocalEulerAngles(commas == 0 ? Vec3{0, 0, ParseValue<float>(value)} : ParseValue<Vec3>(value));
  } else {
    throw Error("an object has no such attribute");
  }
}

/// Makes all objects and components first and fills in their fields after, so that a reference may point anywhere.
class Builder {
 public:
  std::vector<SceneObject*> Build(const std::vector<const MarkupNode*>& nodes) {
    try {
      for (const MarkupNode* node : nodes) {
        if (!node->isObject()) node->source.Fail("expected <object>, not <" + node->tag + ">");
        // The root joins the list before it is filled, so that the handler below also destroys one
        // whose filling failed halfway.
        Fill(*roots.emplace_back(&Single<World>().CreateDormant("")), *node);
      }
      // The roots go along so that a reference can be looked up in all of the new trees.
      for (const auto& [component, node] : components) WriteFields(*component, *node, roots);
    } catch (const Error&) {
      for (SceneObject* root : roots) root->DestroyNow();
      throw;
    }
    return roots;
  }

 private:
  void Fill(SceneObject& object, const MarkupNode& node) {
    const auto apply = [&](const MarkupAttribute& attribute) {
      attribute.Blame([&] { ApplyAttribute(object, attribute.name, attribute.value); });
    };
    std::ranges::for_each(node.attributes, apply);
    if (const MarkupAttribute* inset = node.FindAttribute("inset")) apply(*inset);  // again, with the final pivot

    for (const MarkupNode& child : node.children) {
      if (child.isObject()) {
        Fill(SceneObject::Create("", &object), child);
        continue;
      }
      const TypeInfo* type = Single<TypeRegistry>().Find(child.tag);
      // A type that is registered but has no way to be created counts as unknown here too.
      if (!type || !type->create) child.source.Fail("unknown component " + Quoted(child.tag));
      // The queue points into the markup, which must therefore stay in place until Build returns.
      components.emplace_back(&object.Add(*type), &child);
    }
  }

  std::vector<SceneObject*> roots;
  std::vector<std::pair<Component*, const MarkupNode*>> components;
};

}  // namespace

// One node gives exactly one root or an Error, so there is a front to take.
SceneObject& BuildTree(const MarkupNode& root) { return *Builder().Build({&root}).front(); }

std::vector<SceneObject*> BuildScene(std::string_view name) {
  const MarkupNode* scene = LoadMarkup("scenes/" + std::string(name) + ".xml");
  if (!scene) throw Error("there is no scene " + Quoted(name));
  if (scene->tag != "scene") scene->source.Fail("expected <scene>");
  std::vector<const MarkupNode*> nodes;
  // Only the children matter; a scene without any gives an empty list.
  for (const MarkupNode& node : scene->children) nodes.push_back(&node);
  return Builder().Build(nodes);
}

}  // namespace engine
