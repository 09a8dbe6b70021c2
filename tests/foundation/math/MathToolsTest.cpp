/*
 * Pins the edge cases of the number, geometry, array, child and quad tree helpers: values out of
 * range, empty input, parallel lines, uneven rows. The quad tree is checked for how it splits and
 * for finding everyone in reach of a query. Its bodies belong to the test and must stay in place
 * while the tree refers to them.
 */
#include "engine/render/DebugLines.h"
#include "foundation/FoundationTest.h"
#include "foundation/math/ArrayTool.h"
#include "foundation/math/Math3d.h"
#include "foundation/math/MathTool.h"
#include "foundation/math/QuadTree.h"
#include "foundation/math/TranformExtend.h"

using namespace engine;
using namespace DaxUtils;
using namespace testing;

namespace {

using MathTools = FoundationTest;

TEST_F(MathTools, NumbersMapSnapAndWrap) {
  using namespace MathTool;
  // Input beyond the range is not clamped: 15 is 1.5 times the way, so 100 + 150. The int form
  // below rounds 6.67 to 7.
  EXPECT_EQ(Map(15.0f, 0.0f, 10.0f, 100.0f, 200.0f), 250);
  EXPECT_EQ(Map(2, 0, 3, 0, 10), 7);
  EXPECT_EQ(MathTool::Lerp(0, 10, 1.5), 0);
  EXPECT_THAT((std::array{GetNextPowerOfTwo(0), GetNextPowerOfTwo(8), GetNextPowerOfTwo(9)}), ElementsAre(1, 8, 16));
  EXPECT_THAT((std::array{MapScaler(-1), MapScaler(0), MapScaler(1)}), ElementsAre(0.5, 1, 2));
  // Step 2 with offset 1 allows 3, 5, 7, and 6 lies halfway and goes down to 5. Flooring moves
  // away from zero for negatives, and a step of 0 leaves the value alone.
  EXPECT_THAT((std::array{SnapTo(6, 2, 1), SnapToFloor(-1, 4), SnapToCeil(1, 4), SnapTo(3, 0)}),
              ElementsAre(5, -4, 4, 3));
  // The upper end is excluded: in 2 to 5 the length is 3, so 7 becomes 2 + 5 % 3 = 4. An empty
  // range gives 0.
  EXPECT_THAT((std::array{Wrap(-1, 0, 5), Wrap(7, 2, 5), Wrap(3, 5, 5)}), ElementsAre(4, 4, 0));
  EXPECT_EQ(Wrap(-0.5f, 0.0f, 5.0f), 4.5f);
  EXPECT_THAT((std::array{Percent(5, 10, 1), Percent(11, 10), Percent(-1, 10)}), ElementsAre(0.4f, 1, 0));
  // The int average of -1.5 is cut towards zero.
  EXPECT_EQ(Average(std::vector{-1, -2}), -1);
  EXPECT_EQ(Average(std::vector<int>{}), 0);
}

TEST_F(MathTools, SegmentsMeetOnlyWithinTheirEnds) {
  using namespace Math3d;
  EXPECT_EQ(LineLineIntersectionPoint({0, 0, 0}, {4, 4, 0}, {1, 5, 0}, {1, -3, 0}), Vec3(1, 1, 0));
  // Parallel lines yield the zero vector, which a caller cannot tell from a meeting at the origin.
  EXPECT_EQ(LineLineIntersectionPoint({1, 0, 0}, {1, 2, 0}, {2, 0, 0}, {2, 2, 0}), Vec3(0));
  EXPECT_TRUE(IsLineLineIntersection({0, 0}, {2, 2}, {2, 2}, {3, 0}));
  // The full lines would meet at (2, 2), beyond the first segment's end. Swapping the pair below
  // checks the other segment's limits.
  EXPECT_FALSE(IsLineLineIntersection({0, 0}, {1, 1}, {0, 4}, {4, 0}));
  EXPECT_FALSE(IsLineLineIntersection({0, 4}, {4, 0}, {0, 0}, {1, 1}));
  for (const auto& [x, nearest] : {std::pair{15, 10}, {-2, 0}, {4, 4}}) {
    EXPECT_EQ(ProjectPointOnLineSegment({0, 0, 0}, {10, 0, 0}, {x, 3, 0}), Vec3(nearest, 0, 0));
  }
  EXPECT_TRUE(IsInsideLine(Vec2{4, 0}, Vec2{0, 2}, 4, 1));
  EXPECT_FALSE(IsInsideLine(Vec2{4, 0}, Vec2{0, 2}, 1, 3));
  // The axis has length 5, so it need not be normalized. The offset (1, 0) turns to (0, 1) around
  // (1, 1).
  EXPECT_LT(glm::distance(RotateRound({2, 1, 0}, {1, 1, 0}, {0, 0, 5}, 90), Vec3(1, 2, 0)), 1e-5);
  EXPECT_FLOAT_EQ(glm::length(SquareToCircle({1, -1})), 1);
}

TEST_F(MathTools, GridsTurnByQuartersOnly) {
  using namespace ArrayTool;
  const Grid<int> grid{{1, 2, 3}, {4, 5, 6}};
  // Turning back by 270 equals a clockwise quarter, and 540 equals a half turn.
  EXPECT_EQ(Rotate2D(grid, -270), (Grid<int>{{4, 1}, {5, 2}, {6, 3}}));
  EXPECT_EQ(Rotate2D(grid, 540), (Grid<int>{{6, 5, 4}, {3, 2, 1}}));
  EXPECT_EQ(Turn270d(grid), (Grid<int>{{3, 6}, {2, 5}, {1, 4}}));
  // The short row's missing cell is filled with 0.
  EXPECT_EQ(Turn90d(Grid<int>{{1}, {2, 3}}), (Grid<int>{{2, 1}, {3, 0}}));
  EXPECT_EQ(Rotate2D(grid, 45), grid);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Invalid input; degrees must be a multiple of 90")));
  EXPECT_EQ(DivideArray(std::vector{1, 2, 3}, 2), (Grid<int>{{1, 2}, {3}}));
  EXPECT_THAT(DivideArray(std::vector{1}, 0), IsEmpty());

  Grid<int> changed = DeepCopyArray2D(grid);
  Flip2D(changed);
  Mirror2D(changed);
  // Flip and mirror together make {6,5,4},{3,2,1}; this swap turns the first row into 4,5,6. Index
  // 3 in the next line is out of range and leaves its row as it was.
  Exchange(changed[0], 0, 2);
  Exchange(changed[1], 0, 3);
  LogArray2D(changed);
  EXPECT_THAT(TakeLog(), ElementsAre(_, HasSubstr("4,5,6"), HasSubstr("3,2,1")));
}

TEST_F(MathTools, ChildrenAreSortedAndDestroyed) {
  using namespace TranformExtend;
  SceneObject& box = Build(R"(<object><object name="b"/><object name="C"/><object name="a"/></object>)");
  SortChildrenByName(box, true);
  // The order is descending and ignores case: C, b, a.
  EXPECT_EQ(GetFirstChild(box)->name() + GetLastChild(box)->name(), "Ca");
  DestroyChildren(box);
  SceneObject::Create("late", &box);
  // The three old children stay until the frame ends, so the late one makes four; the Step then
  // removes only the old ones.
  EXPECT_EQ(box.childCount(), 4);
  Step();
  EXPECT_EQ(box.childCount(), 1);
  DestroyChildrenImmediate(box);
  EXPECT_EQ(GetLastChild(box), nullptr);
}

struct Dot final : QuadTree::IQuadTreeBody {
  Vec2 Position() const override { return at; }
  bool QuadTreeIgnore() const override { return false; }

  Vec2 at{1};
};

TEST_F(MathTools, ACrowdedLeafSplitsDownToTheLevelLimit) {
  QuadTree tree{{{0, 0}, {64, 64}}};
  // Sized in full before any body is added, because growing the vector would move the dots the
  // tree points to.
  std::vector<Dot> dots(50);
  for (Dot& dot : dots | std::views::take(6)) tree.AddBody(dot);
  EXPECT_EQ(tree.GetQuadrant({1, 1}), nullptr);
  for (Dot& dot : dots | std::views::drop(6)) tree.AddBody(dot);
  // All dots share one spot, so no split can part them, and only the level limit ends the
  // splitting.
  EXPECT_EQ(tree.GetLowestChild({1, 1}).curLevel(), 6);
  // A point on the dividing line, y 32, belongs to the lower quadrant.
  EXPECT_EQ(tree.GetQuadrant({40, 32})->bounds(), (Rect{{32, 0}, {64, 32}}));
  const auto& debug = SceneObject::Create("debug").Add<DebugLines>();
  tree.DrawGizmos();
  // The root and four children on each of six levels make 25 squares of four lines.
  EXPECT_EQ(debug.lines().size(), 4 * (1 + 6 * 4));
  tree.Clear();
  EXPECT_THAT(tree.GetBodies(tree.bounds()), IsEmpty());
}

TEST_F(MathTools, ATreeQueryMissesNobodyAndSkipsFarLeaves) {
  QuadTree tree{{{0, 0}, {100, 100}}};
  std::vector<Dot> dots(400);
  for (Dot& dot : dots) {
    dot.at = {Random().Real(0, 100), Random().Real(0, 100)};
    tree.AddBody(dot);
  }
  for (const Vec2 center : {Vec2{50, 50}, Vec2{0, 90}, Vec2{77, 13}}) {
    const QuadTree::Bodies& found = tree.GetBodies(center, 15);
    // The circle should hold about 28 of the 400 dots; staying below 133 shows that distant leaves
    // were skipped.
    EXPECT_LT(found.size(), dots.size() / 3);
    for (Dot& dot : dots) {
      // The query may return dots beyond the radius, so only those within it are required.
      if (glm::distance(dot.at, center) > 15) continue;
      EXPECT_THAT(found, Contains(&dot));
    }
  }
}

}  // namespace
