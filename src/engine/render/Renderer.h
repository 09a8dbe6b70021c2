#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class DrawList;
struct Paint;

/// A component that paints. Everything is painted in one order: by sorting order, then in hierarchy order.
///
/// A group (a canvas) takes one place in that order for its whole subtree, and paints the renderers
/// below it itself, apart from those that override sorting.
class Renderer : public Behaviour {
 public:
  static void Describe(Fields<Renderer>& fields);

  /// The renderer on this object that is a group, enabled or not; null when there is none.
  static Renderer* GroupOn(const SceneObject& object);

  /// Adds its shapes, in world space; the list's state already holds the view, clip and alpha.
  virtual void Draw(DrawList& list) = 0;
  /// Whether Draw also paints the renderers on and below its object.
  virtual bool isGroup() const { return false; }
  /// Whether the world space of its subtree is the logical screen, not what the main camera sees.
  virtual bool isScreenSpace() const { return false; }

  int sortingOrder() const { return mSortingOrder; }
  void setSortingOrder(int order) { mSortingOrder = order; }
  /// Whether it takes a place of its own in the order although it is inside a group.
  bool overrideSorting() const { return mOverrideSorting; }
  void setOverrideSorting(bool overrides);

  /// The material that it may share with others.
  Material& sharedMaterial();
  /// A material that is its alone: the shared one is copied at first need.
  Material& material();
  /// Shares this material; null brings back the default.
  void setMaterial(std::shared_ptr<Material> material);

 protected:
  /// The material to draw with; null while it has the default.
  const Material* currentMaterial() const { return own ? own.get() : shared.get(); }
  /// The paint for this texture and tint with the material's colour and effects.
  Paint PaintWith(const Texture* texture, Color tint) const;

 private:
  int mSortingOrder = 0;
  bool mOverrideSorting = false;
  std::shared_ptr<Material> shared;
  std::unique_ptr<Material> own;
};

}  // namespace engine
