#pragma once

#include "engine/ui/controls/RecyclingView.h"

namespace engine {

/// A recycling view with `columns` entries to a row, centred across the content.
class RecyclingGrid final : public RecyclingView {
 public:
  static void Describe(Fields<RecyclingGrid>& fields);

  /// The provider takes a NewItem, fills it for the entry at `index` and returns it; null leaves a gap.
  template <class Owner>
  void Init(int itemCount, Owner* owner,
            RecycledItem* (Owner::*provider)(RecyclingGrid& grid, int index, int row, int column)) {
    Begin(itemCount, *owner, [this, owner, provider](int index) {
      return (owner->*provider)(*this, index, index / lanes, index % lanes);
    });
  }
};

}  // namespace engine
