/*
 * Lays out an object's children in rows, columns or grids by writing their anchors, size and
 * position, one axis at a time. Each Arrange works out how long the content is, asks StartOf where
 * that length begins given padding and alignment, and hands the members to Place. PreferredSize
 * uses the same measurements but moves nothing. Inactive children and those whose layout element
 * opts out are left aside throughout.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <cmath>

#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {
namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr float kTolerance = 0.01f;

// Only an enabled element can opt out, since LayoutElement::Of passes over disabled ones.
bool IsMember(const SceneObject& child) {
  const auto* element = LayoutElement::Of(child);
  return child.activeSelf() && !(element && element->ignoreLayout());
}

}  // namespace

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
  fields.Add("padding", &LayoutGroup::padding).Add("align", &LayoutGroup::align);
}

std::vector<SceneObject*> LayoutGroup::Members() const {
  std::vector<SceneObject*> members = object().children();
  std::erase_if(members, [](const SceneObject* child) { return !IsMember(*child); });
  return members;
}

float LayoutGroup::StartOf(int axis, float length) const {
  const Vec2 point = AlignmentPoint(align);
  // Negative when the content is longer than the room; centred content then sticks out equally at
  // both ends. With room 180, length 100, left padding 10 and point.x 0.5, the start is 10 + 80 *
  // 0.5 = 50.
  const float spare = RoomAlong(axis) - length;
  return axis == 0 ? padding[0] + spare * point.x : padding[3] + spare * (1 - point.y);
}

void LayoutGroup::Place(SceneObject& member, int axis, float start, float size) const {
  Transform& target = member.transform();
  // Both values are read before the anchors change, and only the given axis is replaced, so the
  // other axis keeps its size.
  Vec2 newSize = target.size();
  Vec2 position = target.anchoredPosition();
  newSize[axis] = size;
  // Positions count from the top left with y pointing up, so going down is negative: start 10,
  // size 40 and pivot 0.5 give -10 - 20 = -30.
  position[axis] = axis == 0 ? start + size * target.pivot().x : -start - size * (1 - target.pivot().y);
  target.setAnchors(kTopLeft, kTopLeft);
  target.setSizeDelta(newSize);
  target.setAnchoredPosition(position);
}

std::size_t LayoutGroup::HashSizes() const {
  std::size_t hash = HashSize(0, transform().size());
  for (const SceneObject* child : object().children()) {
    if (IsMember(*child)) hash = HashSize(hash, child->transform().sizeDelta());
  }
  return hash;
}

void LinearLayoutGroup::Describe(Fields<LinearLayoutGroup>& fields) {
  fields.Inherit<LayoutGroup>()
      .Add("spacing", &LinearLayoutGroup::mSpacing)
      .Add("childWidth", &LinearLayoutGroup::childWidth)
      .Add("childHeight", &LinearLayoutGroup::childHeight);
}

void LinearLayoutGroup::setSpacing(float spacing) {
  mSpacing = spacing;
  MarkDirty();
}

float LinearLayoutGroup::SizeOf(const SceneObject& member, int axis) const {
  // A fitter that fits this axis comes before the group's rule and the layout element.
  const auto* fitter = member.Get<ContentSizeFitter>();
  if (fitter && fitter->enabled() && fitter->FitsAxis(axis)) return fitter->FittedSize(axis);
  const auto* element = LayoutElement::Of(member);
  // A member with a share must start from its preferred size: its present size already holds the
  // last share and could not shrink again with the room.
  const bool isAsked = RuleFor(axis) != ChildSize::Own || (element && element->PreferredSize(axis) >= 0) ||
                       (axis == mainAxis && ShareOf(member) > 0);
  return isAsked ? PreferredSizeOf(member, axis) : member.transform().size()[axis];
}

float LinearLayoutGroup::ShareOf(const SceneObject& member) const {
  const auto* element = LayoutElement::Of(member);
  if (element && element->flexible() > 0) return element->flexible();
  return RuleFor(mainAxis) == ChildSize::Fill ? 1 : 0;
}

float LinearLayoutGroup::PreferredSize(int axis) const {
  float length = 0;
  // Zero for the first member, so spacing falls only between members: 50 and 70 with spacing 10
  // need 130.
  float gap = 0;
  for (const SceneObject* member : Members()) {
    const float size = SizeOf(*member, axis);
    length = axis == mainAxis ? length + gap + size : std::max(length, size);
    gap = mSpacing;
  }
  return length + PaddingAlong(axis);
}

void LinearLayoutGroup::Arrange(int axis) {
  if (axis == mainAxis) {
    ArrangeAlong();
  } else {
    ArrangeAcross(axis);
  }
}

void LinearLayoutGroup::ArrangeAlong() {
  const std::vector<SceneObject*> members = Members();
  float shares = 0;
  for (const SceneObject* member : members) shares += ShareOf(*member);
  const float needed = PreferredSize(mainAxis) - PaddingAlong(mainAxis);
  // With 90 left over and shares of 1 and 2, a share is 30 and the members gain 30 and 60. When
  // the room is too small nobody shrinks, and the line overflows.
  const float perShare = shares > 0 ? std::max(0.0f, RoomAlong(mainAxis) - needed) / shares : 0;

  float start = StartOf(mainAxis, needed + perShare * shares);
  for (SceneObject* member : members) {
    const float size = SizeOf(*member, mainAxis) + perShare * ShareOf(*member);
    Place(*member, mainAxis, start, size);
    start += size + mSpacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(int axis) {
  for (SceneObject* member : Members()) {
    // Each member is aligned by itself here. Fill overrules even a fitter.
    const float size = RuleFor(axis) == ChildSize::Fill ? RoomAlong(axis) : SizeOf(*member, axis);
    Place(*member, axis, StartOf(axis, size), size);
  }
}

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
  fields.Inherit<LayoutGroup>()
      .Add("cellSize", &GridLayoutGroup::cellSize)
      .Add("spacing", &GridLayoutGroup::spacing)
      .Add("columns", &GridLayoutGroup::columns);
}

int GridLayoutGroup::ColumnCount() const {
  if (columns > 0) return columns;
  const float stride = std::max(1.0f, cellSize.x + spacing.x);
  // The last column has no gap after it, so one spacing is added: room 320, cells of 100 and
  // spacing 10 give 330 / 110 = 3. The tolerance keeps rounding from losing an exact fit, and the
  // minimum of 1 keeps later divisions valid.
  return std::max(1, static_cast<int>((RoomAlong(0) + spacing.x + kTolerance) / stride));
}

float GridLayoutGroup::SpanOf(int axis) const {
  const int count = static_cast<int>(Members().size());
  const int across = ColumnCount();
  // Rows round up: 7 members in 3 columns take (7 + 2) / 3 = 3. They depend on the present width
  // when columns is 0.
  const auto cells = static_cast<float>(axis == 0 ? std::min(count, across) : (count + across - 1) / across);
  return count == 0 ? 0 : cells * cellSize[axis] + (cells - 1) * spacing[axis];
}

void GridLayoutGroup::Arrange(int axis) {
  const int across = ColumnCount();
  const float start = StartOf(axis, SpanOf(axis));
  int index = 0;
  for (SceneObject* member : Members()) {
    const auto cell = static_cast<float>(axis == 0 ? index % across : index / across);
    Place(*member, axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    ++index;
  }
}

}  // namespace engine
