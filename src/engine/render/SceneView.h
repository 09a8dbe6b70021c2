#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"

namespace engine {

class Renderer;
class SceneObject;

/// Turns the scene into a draw list: `Single<SceneView>()`. It does nothing until it is asked to.
class SceneView final : public Object {
 public:
  /// From now on the list is built in the Draw phase of every frame.
  void BuildEveryFrame();
  /// Builds the list from the scene as it stands.
  const DrawList& Build();
  /// The list last built.
  const DrawList& list() const { return mList; }
  /// For changes to the order that the world's structure does not show.
  void InvalidateOrder() { orderedVersion.reset(); }

  float pixelDensity = 1;  ///< pixels of the window to one logical pixel

 private:
  struct Entry {
    Renderer* renderer;
    Renderer* space;  // the outermost group above it, or itself
    int sortingOrder;
    std::size_t hierarchyOrder;
  };

  void RefreshOrder();
  void Gather(const SceneObject& object, Renderer* outermostGroup);

  DrawList mList;
  std::vector<Entry> entries;
  std::optional<std::uint64_t> orderedVersion;
  bool hasJoined = false;
};

}  // namespace engine
