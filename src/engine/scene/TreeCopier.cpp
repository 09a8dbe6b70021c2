/*
 * Copies a tree in two passes. The first creates the objects and components and records which copy
 * belongs to which original; the second copies the fields, and with that record turns references
 * within the tree towards the copies.
 */
#include "engine/scene/TreeCopier.h"

#include "engine/core/Runtime.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject& TreeCopier::CopyDormant(const SceneObject& source) {
  TreeCopier copier;
  SceneObject& root = Single<World>().CreateDormant(source.name());
  copier.CopyStructure(source, root);
  // Waits for the whole structure, because a field may refer to an object further on in the tree,
  // whose copy must already be on record.
  for (const auto& [original, copy] : copier.components) {
    // A dynamic_cast to void* gives the address of the complete object, whichever base the pointer
    // was of; the field table of the actual type is applied to that address.
    copier.CopyFields(original->type(), dynamic_cast<void*>(copy), dynamic_cast<const void*>(original));
  }
  return root;
}

void TreeCopier::CopyStructure(const SceneObject& source, SceneObject& copy) {
  copies[&source] = &copy;
  copy.mTag = source.mTag;
  copy.mActiveSelf = source.mActiveSelf;
  copy.mTransform.CopyFrom(source.mTransform);
  for (const auto& original : source.mComponents) {
    Component& component = copy.Add(original->type());
    component.setEnabled(original->enabled());
    copies[original.get()] = &component;
    components.emplace_back(original.get(), &component);
  }
  for (const SceneObject* child : source.mChildren) CopyStructure(*child, SceneObject::Create(child->mName, &copy));
}

void TreeCopier::CopyFields(const TypeInfo& type, void* to, const void* from) const {
  for (const FieldInfo& field : type.fields) CopyValue(*field.codec, field.locate(to), field.Locate(from));
}

void TreeCopier::CopyValue(const Codec& codec, void* to, const void* from) const {
  void* const source = const_cast<void*>(from);  // only read
  switch (codec.kind) {
    case Codec::Kind::Plain: return static_cast<const PlainCodec&>(codec).Copy(to, from);
    case Codec::Kind::Record: {
      const TypeInfo& type = static_cast<const RecordCodec&>(codec).type();
      // The source's hook comes before its fields are read, the copy's after its fields are
      // filled, since each works on a whole record.
      if (type.beforeWrite) type.beforeWrite(source);
      CopyFields(type, to, from);
      if (type.afterRead) type.afterRead(to);
      return;
    }
    case Codec::Kind::List: {
      const auto& list = static_cast<const ListCodec&>(codec);
      // Sized first, so that every At(to, i) below has an element to write to.
      list.Reset(to, list.Size(from));
      for (std::size_t i = 0; i < list.Size(from); ++i) CopyValue(list.element, list.At(to, i), list.At(source, i));
      return;
    }
    case Codec::Kind::Reference: {
      const auto& reference = static_cast<const ReferenceCodec&>(codec);
      reference.Set(to, Counterpart(reference.Get(from)));
      return;
    }
    case Codec::Kind::Event: {
      const auto& event = static_cast<const EventCodec&>(codec);
      // The bindings are taken over whole, then retargeted: one aimed at a component within the
      // tree now calls its copy, one aimed elsewhere keeps its target.
      event.BindingsOf(to) = event.BindingsOf(source);
      for (Binding& binding : event.BindingsOf(to).bindings) binding.target = Counterpart(binding.target);
      return;
    }
  }
}

Object* TreeCopier::Counterpart(Object* object) const {
  const auto copy = copies.find(object);
  // A null reference is not on record either, and so stays null.
  return copy == copies.end() ? object : copy->second;
}

}  // namespace engine
