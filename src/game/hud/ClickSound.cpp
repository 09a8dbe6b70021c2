#include "game/hud/ClickSound.h"

#include "engine/audio/Mixer.h"
#include "engine/ui/controls/Selectable.h"
#include "foundation/sound/AudioManager.h"
#include "game/E_AudioType.h"

using namespace engine;

void ClickSound::Install() { Single<ClickSound>(); }

ClickSound::ClickSound() {
  // Input comes first in a frame, so whatever has started by now was started by the press.
  const auto answer = [](Selectable*) {
    if (!Audio().hasStartedThisFrame()) AudioManager::Instance().Play(E_AudioType::Click);
  };
  Single<ClickFeedback>().onClick.Add({this, answer});
}
