/*
 * Tints once, at creation; an object that has no Graphic is left as it is.
 */
#include "content_shell/host/ThemeTint.h"

#include "content_shell/host/EpGameManager.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace Empty {

void ThemeTint::OnCreate() {
  if (auto* graphic = object().Get<Graphic>()) {
    graphic->setColor(EpGameManager::ChangeColor().WithAlpha(graphic->color().a));
  }
}

}  // namespace Empty
