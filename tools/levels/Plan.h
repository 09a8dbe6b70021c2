#pragma once

#include <array>

/// The plan that the level table is made from. Levels count from 0, and `from` is the level that brings a thing in.
namespace levels {

inline constexpr int kLevelCount = 200;

enum Difficulty { Easy = 1, Normal, Hard };

/// The taps that an average level takes; between these points the curve is straight.
struct CurvePoint {
  int level;
  float taps;
};
inline constexpr CurvePoint kCurve[] = {{0, 11}, {10, 17}, {30, 28}, {60, 39}, {100, 50}, {150, 62}, {199, 72}};

/// Every ten levels rise to two peaks, and each peak is followed by a breather.
struct Beat {
  Difficulty difficulty;
  float shareOfCurve;
};
inline constexpr Beat kWave[] = {{Easy, 0.6f}, {Normal, 0.9f},  {Normal, 1},  {Normal, 1.1f},  {Hard, 1.25f},
                                 {Easy, 0.6f}, {Normal, 0.95f}, {Easy, 0.8f}, {Normal, 1.15f}, {Hard, 1.4f}};

/// A way to mix a level. The fewer the kinds, the larger the groups.
struct Recipe {
  int from;
  Difficulty difficulty;
  /// The weights of the kinds that have a cup, and of the others.
  std::array<int, 3> ordered;
  std::array<int, 4> others;
  /// For each new fruit, the chance in percent of a magic bottle of the first cup's kind.
  int bottles;
  /// How many fruits a tap clears, as the survey has measured it.
  float fruitsPerTap;
};
inline constexpr Recipe kRecipes[] = {
    {0, Easy, {12}, {10, 10}, 0, 9.0f},           // one cup
    {1, Easy, {10, 10}, {10}, 0, 8.1f},           // two cups
    {2, Easy, {10, 10, 10}, {}, 0, 7.4f},         // three cups
    {3, Normal, {11, 11}, {10, 8}, 0, 6.9f},      // a fourth kind
    {8, Normal, {10, 10}, {10, 10}, 3, 7.5f},     // potions
    {12, Normal, {10, 10, 10}, {9}, 0, 6.9f},     // three even cups
    {19, Hard, {10, 10, 10}, {8, 8}, 0, 6.2f},    // every colour
    {27, Easy, {24}, {6, 6, 6}, 0, 9.6f},         // a glut of one kind
    {34, Hard, {5}, {11, 11, 11}, 4, 7.8f},       // a rare kind, which bottles must make
    {42, Normal, {17, 10, 6}, {8}, 0, 7.2f},      // a large, a middling and a small cup
    {54, Hard, {10, 10}, {10, 10, 10}, 3, 7.1f},  // potions in every colour
    {65, Easy, {12}, {10, 10}, 6, 10.8f},         // a rain of bottles
    {84, Hard, {7, 7}, {12, 12, 12}, 0, 6.4f},    // two scarce kinds
};

/// No level has two kinds of one colour type, nor two that are dark and smooth, which look alike in gray.
struct Fruit {
  int from;
  int code;
  bool isDarkAndSmooth = false;
};
inline constexpr Fruit kFruits[] = {
    {0, 501, true},  {1, 301},  {2, 101},        {3, 403},  {6, 202},        {10, 502},  {17, 102},        {25, 302},
    {35, 401, true}, {47, 103}, {60, 201, true}, {75, 303}, {90, 402, true}, {110, 503}, {130, 203, true},
};

/// The template `themes/theme_ID`.
struct Theme {
  int from;
  int id;
  /// How many fruits a tap clears here, against an open bowl.
  float flow = 1;
  /// What its juicers and shells hold must be ordered: a fruit code, or a whole hundred for any kind of that type.
  std::array<int, 3> holds{};
  /// A scrolling theme needs this many taps to get to the bottom.
  float fewestTaps = 0;
};
inline constexpr Theme kThemes[] = {
    {0, 1, 1.07f},                      // bowl
    {1, 2, 1.09f},                      // tumbler
    {2, 3, 0.98f},                      // heart
    {4, 4, 1.06f},                      // ice
    {5, 5, 0.98f, {500, 400}},          // shells
    {7, 6, 1.16f, {301, 202}},          // juicers
    {9, 7, 1.00f, {}, 18},              // shaft
    {11, 8, 0.90f},                     // funnel
    {13, 9, 1.02f},                     // jar
    {15, 10, 1.01f},                    // twin chambers
    {18, 11, 1.05f},                    // slope
    {21, 12, 0.85f},                    // paddle wheel
    {23, 13, 0.97f, {100, 300}},        // roof
    {26, 14, 0.76f},                    // pegs
    {29, 15, 1.03f, {}, 28},            // gorge
    {32, 16, 1.02f},                    // hourglass
    {37, 17, 1.10f},                    // ice wall
    {40, 18, 0.78f},                    // lifebuoys
    {44, 19, 1.11f, {502}},             // vault
    {49, 20, 1.09f, {200}, 34},         // dive
    {52, 21, 1.01f},                    // steps
    {57, 22, 0.95f, {300, 400, 500}},   // wells
    {63, 23, 0.78f},                    // weightless
    {70, 24, 1.05f},                    // see-saw
    {79, 25, 1.17f, {102}, 40},         // mine
    {87, 26, 1.14f},                    // glacier
    {96, 27, 0.99f, {200}},             // clam
    {105, 28, 0.98f},                   // current
    {119, 29, 0.96f, {}, 48},           // abyss
    {136, 30, 1.05f, {302, 403, 103}},  // juice bar
    {152, 31, 1.06f},                   // plough
    {168, 32, 1.02f, {500}},            // crown
};

}  // namespace levels
