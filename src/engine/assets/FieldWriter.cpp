/*
 * Fills a component's fields from its markup element, with the help of reflected type information.
 * `WriteRecord` looks up each attribute and child by name, then passes text to `WriteText` and
 * elements to `WriteElement`; both go on into nested lists, and elements into records too.
 * References and event calls are resolved to live objects on the spot, so the objects they name
 * must have been built before `WriteFields` is called.
 */
#include "engine/assets/FieldWriter.h"

#include "engine/assets/Markup.h"
#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using Kind = Codec::Kind;

/// The one method that a binding may call on a scene object itself.
const MethodInfo& SetActiveMethod() {
  // Static because bindings keep a pointer to it.
  static const MethodInfo method{"SetActive", [](Object& self, const Argument& argument) {
                                   static_cast<SceneObject&>(self).SetActive(detail::ArgumentAs<bool>(argument));
                                 }};
  return method;
}

class FieldWriter {
 public:
  FieldWriter(Component& component, const std::vector<SceneObject*>& roots) : component(component), roots(roots) {}

  void WriteRecord(const TypeInfo& type, void* record, const MarkupNode& node) const {
    // Only the component itself has the `enabled` switch. In a nested record the name is looked up
    // like that of any other field.
    const bool isComponent = &type == &component.type();
    for (const MarkupAttribute& attribute : node.attributes) {
      attribute.Blame([&] {
        if (isComponent && attribute.name == "enabled") return component.setEnabled(ParseValue<bool>(attribute.value));
        const FieldInfo* field = type.FindField(attribute.name);
        if (!field) throw Error(type.name + " has no such field");
        WriteText(*field->codec, field->locate(record), attribute.value);
      });
    }
    // Children are written after the attributes, so a plain field or list that is given both ways
    // ends up with what the child says.
    for (const MarkupNode& child : node.children) {
      const FieldInfo* field = type.FindField(child.tag);
      if (!field) child.source.Fail(type.name + " has no field " + Quoted(child.tag));
      WriteElement(*field->codec, field->locate(record), child);
    }
  }

 private:
  void WriteElement(const Codec& codec, void* value, const MarkupNode& node) const {
    // Comes before the test for `value`, so that a record may have a field of that name.
    if (codec.kind == Kind::Record) return WriteRecord(static_cast<const RecordCodec&>(codec).type(), value, node);
    if (const MarkupAttribute* text = node.FindAttribute("value")) {
      return text->Blame([&] { WriteText(codec, value, text->value); });
    }
    if (codec.kind != Kind::List) node.source.Fail("<" + node.tag + "> needs a value");
    const auto& list = static_cast<const ListCodec&>(codec);
    // The list is replaced, not added to: it first gets its new length, then each item is written
    // in place. An element without children leaves it empty. The tags of the items play no part
    // here.
    list.Reset(value, node.children.size());
    for (std::size_t i = 0; i < node.children.size(); ++i)
      WriteElement(list.element, list.At(value, i), node.children[i]);
  }

  void WriteText(const Codec& codec, void* value, std::string_view text) const {
    switch (codec.kind) {
      case Kind::Plain: return static_cast<const PlainCodec&>(codec).Parse(value, text);
      case Kind::Reference: return WriteReference(static_cast<const ReferenceCodec&>(codec), value, text);
      case Kind::Record: throw Error("a record is written as an element");
      case Kind::List: {
        const auto& list = static_cast<const ListCodec&>(codec);
        const auto pieces = SplitTrimmed(text, ';');
        list.Reset(value, pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) WriteText(list.element, list.At(value, i), pieces[i]);
        return;
      }
      case Kind::Event: {
        // Calls are added to those already bound, unlike a list, which is reset first. The text is
        // cut at each ';' before the brackets are read, so an argument cannot contain one.
        auto& bindings = static_cast<const EventCodec&>(codec).BindingsOf(value).bindings;
        for (const std::string_view call : SplitTrimmed(text, ';')) bindings.push_back(ParseBinding(call));
        return;
      }
    }
  }

  void WriteReference(const ReferenceCodec& codec, void* reference, std::string_view path) const {
    SceneObject* target = path.empty() ? nullptr : &Resolve(path);
    // The object itself is offered first, then its components in order, and the first that the
    // codec accepts is kept.
    if (codec.Set(reference, target)) return;
    for (const auto& candidate : target->components()) {
      if (codec.Set(reference, candidate.get())) return;
    }
    throw Error(Quoted(path) + " has no component of the wanted type");
  }

  /// "path:Type.Method(argument)"
  Binding ParseBinding(std::string_view text) const {
    Binding binding;
    std::string_view call = text;
    // The brackets go first, so that a colon or dot in the argument is not taken for a divider. In
    // "a:T.M(3)" the bracket is at 5 of 8 characters, which leaves 8 - 5 - 2 = 1 character, "3",
    // and the call "a:T.M".
    if (const std::size_t bracket = call.find('('); bracket != call.npos && call.ends_with(')')) {
      binding.argument = std::string(call.substr(bracket + 1, call.size() - bracket - 2));
      call = call.substr(0, bracket);
    }
    const std::size_t colon = call.find(':');
    if (colon == call.npos) throw Error(Quoted(text) + " is not path:Type.Method");
    SceneObject& target = Resolve(call.substr(0, colon));
    call.remove_prefix(colon + 1);
    // `SetActive` stands without a type, as in "path:SetActive(false)", because it belongs to the
    // object and not to a component.
    if (call == SetActiveMethod().name) return {target, &SetActiveMethod(), binding.argument};

    const std::size_t dot = call.find('.');
    for (const auto& candidate : target.components()) {
      if (candidate->type().name != call.substr(0, dot)) continue;
      binding.target = candidate.get();
      binding.method = candidate->type().FindMethod(call.substr(dot + 1));
    }
    if (!binding.method) throw Error(Quoted(target.name()) + " has no method " + Quoted(call));
    return binding;
  }

  // A path starts at a template after '@', at the nearest object of that name after '#', and
  // otherwise at the component's own object. "#menu/title" first finds "menu" and then looks up
  // "title" from there.
  SceneObject& Resolve(std::string_view path) const {
    SceneObject* found = nullptr;
    if (path.starts_with('@')) {
      found = LoadTemplate(path.substr(1));
    } else if (path.starts_with('#')) {
      const std::size_t slash = path.find('/');
      found = FindNearest(path.substr(0, slash).substr(1));
      if (found && slash != path.npos) found = found->Find(path.substr(slash + 1));
    } else {
      found = component.object().Find(path);
    }
    if (!found) throw Error("nothing is at " + Quoted(path));
    return *found;
  }

  SceneObject* FindNearest(std::string_view name) const {
    const auto search = [name](SceneObject* object) {
      return object->name() == name ? object : object->FindBelow(name);
    };
    // Climbs from the component's object and searches the whole tree below each ancestor, so a
    // match in the closest surroundings wins over one further away.
    for (SceneObject* object = &component.object(); object; object = object->parent()) {
      if (SceneObject* found = search(object)) return found;
    }
    // The climb ends at the component's own root; this reaches the other trees of the same file.
    for (SceneObject* root : roots) {
      if (SceneObject* found = search(root)) return found;
    }
    return nullptr;
  }

  Component& component;
  // Held by reference, which is enough because a writer lives no longer than one call of
  // `WriteFields`.
  const std::vector<SceneObject*>& roots;
};

}  // namespace

void WriteFields(Component& component, const MarkupNode& node, const std::vector<SceneObject*>& roots) {
  // Fields are located from the start of the whole object, which this cast gives.
  FieldWriter(component, roots).WriteRecord(component.type(), dynamic_cast<void*>(&component), node);
}

}  // namespace engine
