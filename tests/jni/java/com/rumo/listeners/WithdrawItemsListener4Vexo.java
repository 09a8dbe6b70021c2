package com.rumo.listeners;

public interface WithdrawItemsListener4Vexo {
  void onCallback(String json);
}
