#pragma once

#include <span>
#include <string>
#include <vector>

#include "survey/Trial.h"

/// What a survey has found. The trials are in the order of their levels.
namespace survey {

/// Taps, time and stars by band of that many levels, in Markdown.
std::string Table(std::span<const Trial> trials, int bandSize);
/// A line for each game that went wrong.
std::vector<std::string> Troubles(std::span<const Trial> trials);
/// A line for each way in which the levels as a whole miss the plan. It takes a game of every level to tell.
std::vector<std::string> Deviations(std::span<const Trial> trials);

}  // namespace survey
