/*
 * Makes the kit's components known to the type registry in one call. A new component needs its
 * header included here and its name in one of the lists below.
 */
#include "foundation/FoundationTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "foundation/events/GlobalEventListener.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/ModelDataManager.h"
#include "foundation/flow/ResourcesManager.h"
#include "foundation/pools/EffectManager.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/queue/CoroutineQueue.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/sound/AudioSourceCtrl.h"
#include "foundation/time/FPSWatcher.h"
#include "foundation/web/C_WebRequest.h"
#include "foundation/web/DownloadManager.h"
#include "foundation/windows/UIManager.h"

void RegisterFoundationTypes(engine::TypeRegistry& types) {
  using namespace DaxUtils;
  types.Add<BhvEasyPool, BhvParticlesCtrl, EffectManager, PoolManager, PoolObject>();
  // GlobalEventListener is spelled out because it lives in DaxEvents, which the using directive
  // above does not cover.
  types.Add<UIManager, CoroutineQueue, DaxEvents::GlobalEventListener, AudioManager, AudioSourceCtrl>();
  types.Add<GameManager, ModelDataManager, ResourcesManager, FPSWatcher, C_WebRequest, DownloadManager>();
}
