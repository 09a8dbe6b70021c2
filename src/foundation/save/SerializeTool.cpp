/*
 * Copies matching fields from one described record to another by walking the output type's field
 * table. CopyFields and CopyValue call each other, so nested records and lists of records are
 * followed down.
 */
#include "foundation/save/SerializeTool.h"

namespace SerializeTool {
namespace {

using namespace engine;

// `codec` must describe the values at both addresses; CopyFields makes sure of it by comparing the
// codecs first. A codec of none of these kinds copies nothing.
void CopyValue(const Codec& codec, void* from, void* to) {
  if (const auto* plain = dynamic_cast<const PlainCodec*>(&codec)) {
    plain->Copy(to, from);
  } else if (const auto* record = dynamic_cast<const RecordCodec*>(&codec)) {
    CopyFields(record->type(), from, record->type(), to);
  } else if (const auto* list = dynamic_cast<const ListCodec*>(&codec)) {
    // The target gets its length first, so that At(to, i) has an element to fill.
    list->Reset(to, list->Size(from));
    for (std::size_t i = 0; i < list->Size(from); ++i) CopyValue(list->element, list->At(from, i), list->At(to, i));
  } else if (const auto* reference = dynamic_cast<const ReferenceCodec*>(&codec)) {
    reference->Set(to, reference->Get(from));
  } else if (const auto* event = dynamic_cast<const EventCodec*>(&codec)) {
    event->BindingsOf(to) = event->BindingsOf(from);
  }
}

}  // namespace

void CopyFields(const TypeInfo& inputType, const void* input, const TypeInfo& outputType, void* output) {
  if (input == output) return;
  void* const source = const_cast<void*>(input);  // field tables hand out no read-only addresses
  // Must run before fields are read: a type may fill its stored fields only now, as
  // SerializableDictionary does with its two lists.
  if (inputType.beforeWrite) inputType.beforeWrite(source);
  for (const FieldInfo& field : outputType.fields) {
    const FieldInfo* twin = inputType.FindField(field.name);
    if (twin && twin->codec == field.codec) CopyValue(*field.codec, twin->locate(source), field.locate(output));
  }
  if (outputType.afterRead) outputType.afterRead(output);
}

}  // namespace SerializeTool
