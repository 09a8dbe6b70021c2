#include "game/hud/ClickSound.h"

#include "engine/audio/Mixer.h"
#include "engine/ui/controls/Selectable.h"
#include "foundation/sound/AudioManager.h"
#include "game/E_AudioType.h"

using namespace engine;

void ClickSound::Install() { Single<ClickSound>(); }

void ClickSound::Withhold() { Single<ClickSound>().silentFrame = Time().frame(); }

ClickSound::ClickSound() {
  // Input comes first in a frame, so whatever has started by now was started by the press.
  const auto answer = [this](Selectable*) {
    if (silentFrame == Time().frame() || Audio().hasStartedThisFrame()) return;
    AudioManager::Instance().Play(E_AudioType::Click);
  };
  Single<ClickFeedback>().onClick.Add({this, answer});
}
