#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets templates name the withdraw window, its panels and its dialogs.
void RegisterWithdrawTypes(engine::TypeRegistry& types);
