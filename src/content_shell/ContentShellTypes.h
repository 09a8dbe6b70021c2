#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterContentShellTypes(engine::TypeRegistry& types);
