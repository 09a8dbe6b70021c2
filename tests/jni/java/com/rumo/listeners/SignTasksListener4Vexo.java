package com.rumo.listeners;

public interface SignTasksListener4Vexo {
  void onCallback(int needAds, int viewedAds, int canComplete, boolean signedToday, String json);
}
