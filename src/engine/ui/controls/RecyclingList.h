#pragma once

#include "engine/ui/controls/RecyclingView.h"

namespace engine {

/// A recycling view with one entry to a line. Across the list, a row keeps its template's anchors and position.
class RecyclingList final : public RecyclingView {
 public:
  /// The provider takes a NewItem, fills it for the entry at `index` and returns it; null leaves a gap.
  template <class Owner>
  void Init(int itemCount, Owner* owner, RecycledItem* (Owner::*provider)(RecyclingList& list, int index)) {
    Begin(itemCount, *owner, [this, owner, provider](int index) { return (owner->*provider)(*this, index); });
  }
};

}  // namespace engine
