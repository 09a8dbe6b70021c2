/*
 * Hands out ZEFARO_VERSION as a view, without copying the text.
 */
#include "game/config/Version.h"

std::string_view ApplicationVersion() { return ZEFARO_VERSION; }
