#include "foundation/FoundationTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "foundation/events/GlobalEventListener.h"
#include "foundation/flow/GameManager.h"
#include "foundation/pools/EffectManager.h"
#include "foundation/pools/Pool.h"
#include "foundation/queue/CoroutineQueue.h"
#include "foundation/sound/AudioSourceCtrl.h"
#include "foundation/time/FPSWatcher.h"
#include "foundation/web/C_WebRequest.h"
#include "foundation/web/DownloadManager.h"
#include "foundation/windows/UIManager.h"

void RegisterFoundationTypes(engine::TypeRegistry& types) {
  types.Add<BhvEasyPool, BhvParticlesCtrl, EffectManager, DaxUtils::PoolObject>();
  types.Add<UIManager, GameManager, DaxUtils::CoroutineQueue, DaxEvents::GlobalEventListener>();
  types.Add<AudioSourceCtrl, FPSWatcher, DaxUtils::C_WebRequest, DaxUtils::DownloadManager>();
}
