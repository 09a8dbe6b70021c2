/*
 * Records which pooled objects each host has borrowed, by the host's handle and then by pool key,
 * so that they can go back singly through Remove or all together through Clear.
 */
#include "game/CoroutineCtrl.h"

#include <utility>

#include "game/App.h"
#include "game/pools/EasyPoolMgr.h"

using namespace engine;

void CoroutineCtrl::Add(Behaviour& host, std::string_view poolKey, SceneObject& object) {
  hosts[host.handle()][std::string(poolKey)].emplace_back(object);
}

void CoroutineCtrl::Remove(Behaviour& host, std::string_view poolKey, SceneObject& object) {
  const auto borrowed = hosts.find(host.handle());
  if (borrowed == hosts.end()) return;
  // Only an object found on the record goes back, so removing it a second time does not return it
  // to the pool twice.
  if (std::erase(borrowed->second[std::string(poolKey)], &object) > 0) App::EasyPoolMgr()->PutTarget(poolKey, &object);
}

void CoroutineCtrl::Clear(Behaviour& host) {
  // Routines stop first, so that none goes on using an object already back in its pool.
  host.StopAllRoutines();
  const auto borrowed = hosts.find(host.handle());
  if (borrowed == hosts.end()) return;
  for (auto& [poolKey, objects] : borrowed->second) {
    // Empties the list before the first object goes back, so a Remove made meanwhile finds nothing
    // to return again.
    for (SceneObject* object : std::exchange(objects, {})) {
      if (object) App::EasyPoolMgr()->PutTarget(poolKey, object);
    }
  }
}
