#pragma once

// The whole JSON library, which is slow to compile: headers include JsonFwd.h instead.
#include <nlohmann/json.hpp>

#include "engine/core/JsonFwd.h"
