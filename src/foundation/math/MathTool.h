#pragma once

#include <span>

/// Mapping, snapping and wrapping of numbers.
namespace DaxUtils::MathTool {

/// From one range to another, not clamped; `yMin` when the first has no width.
float Map(float x, float xMin, float xMax, float yMin, float yMax);
/// The same, rounded to the nearest.
int Map(int x, int xMin, int xMax, int yMin, int yMax);
/// Gives `a` for a `t` outside 0 to 1.
double Lerp(double a, double b, double t);
/// The least power of two that is not below the value; at most 2^30.
int GetNextPowerOfTwo(int value);
/// A signed step as a factor: -1 is 0.5, 0 is 1 and 1 is 2.
float MapScaler(float value);

/// To a whole number of gaps from `start`: the nearest (halves to even), the one below, the one above.
float SnapTo(float input, float gap, float start = 0);
float SnapToFloor(float input, float gap, float start = 0);
float SnapToCeil(float input, float gap, float start = 0);

/// Into [min, max); 0 when that is empty.
int Wrap(int value, int min, int max);
float Wrap(float value, float min, float max);
/// How much of `b` the part of `a` above `start` is: 0 below `start`, and 1 beyond `b`.
float Percent(float a, float b, float start = 0);

/// Not a number for no values.
float Average(std::span<const float> values);
/// Cut towards zero; 0 for no values.
int Average(std::span<const int> values);

}  // namespace DaxUtils::MathTool
