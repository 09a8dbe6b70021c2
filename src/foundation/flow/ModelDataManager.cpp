#include "foundation/flow/ModelDataManager.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Runtime.h"

using namespace engine;

namespace {

struct Registry {
  std::map<std::string, std::shared_ptr<IModelData>, std::less<>> uiModels;
};

auto& Models() { return Single<Registry>().uiModels; }

}  // namespace

void ModelDataManager::Add(std::string_view key, Model model) {
  if (!Models().emplace(key, std::move(model)).second) LogWarning(fmt::format("Model 已存在:{}", key));
}

ModelDataManager::Model ModelDataManager::FindOrMake(std::string_view key, Model (*make)()) {
  if (const auto found = Models().find(key); found != Models().end()) return found->second;
  Model model = make();
  Add(key, model);
  Log(fmt::format("自动加入 Model{}", key));
  return model;
}

void ModelDataManager::DeleteModel(std::string_view key) { Models().erase(std::string(key)); }

void ModelDataManager::DeleteAllModel() { Models().clear(); }

void ModelDataManager::DeleteIf(bool (*matches)(const IModelData&)) {
  std::erase_if(Models(), [matches](const auto& entry) {
    if (!matches(*entry.second)) return false;
    Log("移除 Model:" + entry.first);
    return true;
  });
}
