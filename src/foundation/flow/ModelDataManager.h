#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Fields.h"
#include "engine/scene/Component.h"

/// A model that ModelDataManager can keep. Whoever makes it calls Init.
class IModelData {
 public:
  virtual ~IModelData() = default;
  virtual void Init() = 0;
};

/// The runtime's models by key. An empty key stands for the full name of the model's type. A scene may carry
/// one, which holds nothing itself.
class ModelDataManager final : public engine::Component {
 public:
  /// Keeps the model, or a new one when none is given. A key that is taken keeps its model, with a warning.
  template <std::derived_from<IModelData> T>
  static void AddModel(std::string_view key = {}, std::shared_ptr<T> model = nullptr) {
    Add(KeyOf<T>(key), model ? std::move(model) : std::make_shared<T>());
  }

  /// The key's model, made when there is none. Null when it is of another type.
  template <std::derived_from<IModelData> T>
  static std::shared_ptr<T> GetModel(std::string_view key = {}) {
    const auto make = []() -> Model { return std::make_shared<T>(); };
    return std::dynamic_pointer_cast<T>(FindOrMake(KeyOf<T>(key), make));
  }

  static void DeleteModel(std::string_view key);
  template <std::derived_from<IModelData> T>
  static void DeleteModel(std::string_view key = {}) {
    DeleteModel(KeyOf<T>(key));
  }

  static void DeleteAllModel();
  /// Deletes, and logs, every model that is a T.
  template <std::derived_from<IModelData> T>
  static void DeleteAllModel() {
    DeleteIf([](const IModelData& model) { return dynamic_cast<const T*>(&model) != nullptr; });
  }

 private:
  using Model = std::shared_ptr<IModelData>;

  template <class T>
  static std::string_view KeyOf(std::string_view key) {
    return key.empty() ? std::string_view(engine::TypeOf<T>().fullName) : key;
  }

  static void Add(std::string_view key, Model model);
  static Model FindOrMake(std::string_view key, Model (*make)());
  static void DeleteIf(bool (*matches)(const IModelData&));
};
