/*
 * Makes the shell's components known to the type registry and queues its table loading for launch.
 * No table is read here: the hook is handed over as a function and runs before the first scene.
 */
#include "content_shell/ContentShellTypes.h"

#include "content_shell/config/EpConfigManager.h"
#include "content_shell/entries/EntryCell.h"
#include "content_shell/home/Panels.h"
#include "content_shell/home/UIHome.h"
#include "content_shell/home/UITabGroup.h"
#include "content_shell/host/EpGameManager.h"
#include "content_shell/host/ThemeTint.h"
#include "content_shell/quiz/UIDati.h"
#include "content_shell/windows/FullText.h"
#include "content_shell/windows/UIRecommend.h"
#include "content_shell/windows/UIShowDetails.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scenes.h"

using namespace Empty;

void RegisterContentShellTypes(engine::TypeRegistry& types) {
  types.Add<EpConfigManager, EpGameManager, ThemeTint>();
  types.Add<UIHome, UITabGroup, CellTab, UIPanelHome, UIPanelTheme, UIPanelRecommend, UIPanelUser>();
  // EntryCell is left out because it is abstract: IconsOf is pure virtual, so only its subclasses
  // can be created.
  types.Add<CellHome, CellRecommend, CellDetail>();
  types.Add<UIShowDetails, UIShowSignDetail, UIRecommend, UIShowRecommendDetail, UIDati>();
  engine::Single<engine::Scenes>().beforeFirstScene.Add(EpConfigManager::AutoLoad);
}
