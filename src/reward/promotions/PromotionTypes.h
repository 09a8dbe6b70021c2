#pragma once

namespace engine {
class TypeRegistry;
}

/// The promoted apps, the ad-platform chooser, the ticker and the 1000-yuan promotion.
void RegisterPromotionTypes(engine::TypeRegistry& types);
