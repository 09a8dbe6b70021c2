#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Event.h"
#include "foundation/singletons/Singleton.h"

namespace DaxEvents {

/// The five loosely typed values of a message.
struct EventData {
  using Param = std::variant<std::monostate, bool, int, float, std::string, engine::Ref<engine::Object>>;

  void SetData(Param p0, Param p1 = {}, Param p2 = {}, Param p3 = {}, Param p4 = {});
  /// Slot 0 to 4; slot 0 for any other id.
  const Param& GetObject(int id) const;

  /// A slot as another type. What does not convert gives "", 0 or false.
  std::string CorventToString(int id) const;
  int CorventToInt(int id) const;
  float CorventToFloat(int id) const;
  bool CorventToBool(int id) const;

  Param param0, param1, param2, param3, param4;
};

/// An obsolete bus of loosely typed messages; new code uses GlobalEvent. Under one key, the callbacks with data and
/// those without are two separate lists.
class MessageCenter final : public DaxUtils::Singleton<MessageCenter> {
 public:
  void On(std::string_view key, engine::Callback<> callback);
  void On(std::string_view key, engine::Callback<const EventData&> callback);
  /// These four warn of a key that has no list.
  void Off(std::string_view key, const engine::Callback<>& callback);
  void Off(std::string_view key, const engine::Callback<const EventData&>& callback);
  void Emit(std::string_view key);
  void Emit(std::string_view key, const EventData& data);

  void Remove(std::string_view key);
  void ClearAll();
  void Init() { ClearAll(); }

 private:
  std::map<std::string, engine::Event<>, std::less<>> plainEvents;
  std::map<std::string, engine::Event<const EventData&>, std::less<>> dataEvents;
};

}  // namespace DaxEvents
