#pragma once

#include <string>

namespace levels {

/// The taps that the plan allows for a level.
float PlannedTaps(int level);

/// The text of `data/tables/CSVLevel.csv`; the same plan always gives the same. Throws when a level cannot be filled.
std::string MakeLevelTable();

}  // namespace levels
