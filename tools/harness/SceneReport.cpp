/*
 * Describes the running scene as JSON. The tree is walked depth first into one flat list, in which
 * each object names its parent by id, so that the hierarchy can be put together again. Such an id,
 * with the name of one of the object's components, then leads to that component's fields.
 */
#include "harness/SceneReport.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Json.h"
#include "engine/reflect/Records.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace harness {
namespace {

// Rounds to thousandths, so 12.34567 is written as 12.346.
Json Pair(Vec2 v) {
  const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
  return Json::array({rounded(v.x), rounded(v.y)});
}

/// The bounds of its rectangle on the screen or, for a sprite in the world, of its picture.
Rect BoundsOnScreen(const SceneObject& object) {
  const auto* renderer = object.Get<SpriteRenderer>();
  if (!renderer || !renderer->sprite() || object.transform().size() != Vec2{0}) return ScreenRectOf(object);
  const Vec2 centre = LocalToScreenPoint(object);
  const Vec2 half = renderer->sprite()->size / (2 * kPixelsPerUnit);
  // Distances stay positive when the sprite is mirrored. They are measured along its own axes, so
  // a turned sprite gets the box it would have unturned.
  const Vec2 reach{glm::distance(centre, LocalToScreenPoint(object, {half.x, 0})),
                   glm::distance(centre, LocalToScreenPoint(object, {0, half.y}))};
  return {centre - reach, centre + reach};
}

const Sprite* SpriteOf(const SceneObject& object) {
  if (const auto* image = object.Get<Image>()) return image->sprite();
  const auto* renderer = object.Get<SpriteRenderer>();
  return renderer ? renderer->sprite() : nullptr;
}

void Report(const SceneObject& object, Json& nodes) {
  if (!object.activeSelf()) return;
  Json& node = nodes.emplace_back();
  node["id"] = object.id();
  // Null for a root.
  node["parent"] = object.parent() ? Json(object.parent()->id()) : Json();
  node["name"] = object.name();
  node["components"] = Json::array();
  for (const auto& component : object.components()) node["components"].push_back(component->type().name);
  const Rect bounds = BoundsOnScreen(object);
  node["world"] = Pair(object.transform().position());
  node["screen"] = Pair(bounds.center());
  if (bounds.size() != Vec2{0}) node["size"] = Pair(bounds.size());
  if (const auto* text = object.Get<Text>()) node["text"] = text->text();
  if (const Sprite* sprite = SpriteOf(object)) node["sprite"] = sprite->name();
  // Has to come last: the children are added to the same array, which may move its entries and
  // leave the reference to this node dangling.
  for (const SceneObject* child : object.children()) Report(*child, nodes);
}

}  // namespace

Json ReportTree() {
  Json nodes = Json::array();
  for (const SceneObject* root : Single<World>().roots()) Report(*root, nodes);
  return nodes;
}

Json ReportFields(int objectId, std::string_view typeName) {
  const SceneObject* object = Single<World>().FindById(objectId);
  if (!object) throw Error(fmt::format("no object has the id {}", objectId));
  for (const auto& component : object->components()) {
    // Of several components of one type, the first is reported.
    if (component->type().name != typeName) continue;
    Json fields;
    // Casting to void gives the start of the whole object, whatever base the pointer was held by,
    // to match the component's actual type.
    WriteFields(component->type(), dynamic_cast<const void*>(component.get()), fields);
    return fields;
  }
  throw Error(fmt::format("{} has no {}", object->name(), typeName));
}

}  // namespace harness
