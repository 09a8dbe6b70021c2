package com.rumo.listeners;

public interface UserUpgradeListener {
  void onUpgrade(int level);
}
