/*
 * Hands the effect's object to RBCtrl's pool of the given name.
 */
#include "reward/effects/RBBhvParticle.h"

#include "reward/controllers/RBCtrl.h"

void RBBhvParticle::ReturnToPool(const std::string& poolName) {
  RBSDKWrapper::RBCtrl::I()->PutTarget(poolName, object());
}
