/*
 * Offers the inherited lane count as the field "columns".
 */
#include "engine/ui/controls/RecyclingGrid.h"

namespace engine {

void RecyclingGrid::Describe(Fields<RecyclingGrid>& fields) {
  fields.Inherit<RecyclingView>().Add("columns", &RecyclingGrid::lanes);
}

}  // namespace engine
