#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterButtonWidgets(engine::TypeRegistry& types);
