#include "engine/input/Raycaster.h"

#include <ranges>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

struct Hit {
  SceneObject* object = nullptr;
  int sortingOrder = 0;
};

bool TakesPresses(const Canvas& canvas) {
  const auto* raycaster = canvas.object().Get<Raycaster>();
  return canvas.isSortedAlone() && (!raycaster || raycaster->enabled());
}

/// Walks against the order of drawing, so that among canvases of one sorting order the first hit is the uppermost.
void Search(const std::vector<SceneObject*>& siblings, Vec2 screen, Hit& best) {
  for (const SceneObject* object : siblings | std::views::reverse) {
    if (!object->activeSelf()) continue;
    Search(object->children(), screen, best);
    const auto* canvas = object->Get<Canvas>();
    if (!canvas || !TakesPresses(*canvas) || (best.object && canvas->sortingOrder() <= best.sortingOrder)) continue;
    if (const Graphic* graphic = canvas->GraphicAt(screen)) best = {&graphic->object(), canvas->sortingOrder()};
  }
}

}  // namespace

SceneObject* RaycastUi(Vec2 screen) {
  Hit best;
  Search(Single<World>().roots(), screen, best);
  return best.object;
}

}  // namespace engine
