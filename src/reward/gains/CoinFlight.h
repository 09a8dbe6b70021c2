#pragma once

#include "reward/controllers/RBCtrl.h"

/// Bursts coins out of a window, `lift` pixels above its centre, and flies them to their balance: the withdraw window's
/// while that is open, else the HUD's.
void FlyCoinsToBalance(const engine::Component& window, float lift, const engine::Sprite* coin,
                       RBSDKWrapper::E_FlyItemTag balance);
/// The same for the server red packets, always to the HUD's balance.
void FlyCoinsToHud(const engine::Component& window, float lift, const engine::Sprite* coin);
