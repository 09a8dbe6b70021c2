#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/pools/E_EasyPollType.h"

class BhvEasyPool;

/// The game scene's pools: each child with a BhvEasyPool is one, known by its name.
class EasyPoolMgr final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<EasyPoolMgr>& fields);
  /// Null outside the game scene.
  static engine::Ref<EasyPoolMgr> I();

  /// An active copy of the pool's template; null when no pool has that name.
  engine::SceneObject* GetTarget(std::string_view type);
  /// The same, moved under `parent` and to a world position.
  engine::SceneObject* GetTarget(std::string_view type, engine::SceneObject* parent, engine::Vec3 position);
  /// Takes the object back and ends its tweens; destroys it when no pool has that name.
  void PutTarget(std::string_view type, engine::SceneObject* target);
  /// Puts every child of `target`.
  void PutAll(std::string_view type, engine::SceneObject& target);
  /// Lets go of the copies that a rare rush has left over, so that the pools do not only ever grow.
  void DropSurplus();

 private:
  void OnCreate() override;
  BhvEasyPool* Find(std::string_view type) const;

  std::map<std::string, engine::Ref<BhvEasyPool>, std::less<>> ht;
};
