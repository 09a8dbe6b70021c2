#pragma once

#include <string_view>

#include "engine/core/JsonFwd.h"

namespace harness {

/// The active objects in hierarchy order, each with its place, its components and what it shows.
engine::Json ReportTree();
/// The described plain fields of one component. Throws engine::Error when there is no such object or component.
engine::Json ReportFields(int objectId, std::string_view typeName);

}  // namespace harness
