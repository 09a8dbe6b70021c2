/*
 * Describes the one field that these marker components have between them.
 */
#include "widgets/labels/TextMarkers.h"

#include "engine/ui/Text.h"

using namespace engine;

void TypeWriterLabel::Describe(Fields<TypeWriterLabel>& fields) { fields.Add("txt", &TypeWriterLabel::txt); }
